/*
 * Reacts to the chooser sheet's dismissal by finding the app mapped to the pressed button. That
 * app gets the entry's position, the destination name and the entry id through NavigationManager.
 */
#include "ActionDetailsNavigationDataSource.h"

#include "maps/NavigationManager.h"
#include "platform/ui/DialogView.h"

void ActionDetailsNavigationDataSource::actionSheetDidDismissWithButtonIndex(
    const ui::DialogView* actionSheet, int buttonIndex) {
    // Cancel, an empty mapping or a missing entry each end the call without opening anything.
    if (buttonIndex == actionSheet->cancelButtonIndex() || m_buttonIndexAndProviderMap.isEmpty() || !m_entry)
        return;
    for (auto app = m_buttonIndexAndProviderMap.cbegin(); app != m_buttonIndexAndProviderMap.cend(); ++app) {
        if (app.value() != buttonIndex)
            continue;
        const QGeoCoordinate coordinate = m_entry->coordinate();
        // Latitude and longitude are passed as degree texts, and the pressed button's title is
        // passed along as the app's name.
        NavigationManager::openNavigationWithLatitude(NavigationManager::degreesText(coordinate.latitude()),
                                                      NavigationManager::degreesText(coordinate.longitude()),
                                                      m_name, actionSheet->buttonTitleAtIndex(buttonIndex),
                                                      m_entry->entryId());
    }
}
