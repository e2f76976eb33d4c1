#pragma once

// The one place where a user action on a directory entry is logged as a usage event and then
// carried out: calling, texting, e-mailing, opening a home page or an advertiser's logo link,
// saving the entry into the address book.
// An event is written only when the entry id is not empty. Class-level only; GUI thread only.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "client/model/ContactPointTypeHelper.h"
#include "maps/MapEntry.h"

class Entry;
struct Logo;
struct StreetAddress;

class ClientEventUtils {
public:
    // A tap on an advertiser logo; empty when the logo leads nowhere.
    using LogoAction = std::function<void()>;

    // Logs the event with the entry id as its data, unless the id is empty.
    static void logWithType(const QString& type, const QString& entryId);

    // The number as calls and text messages hand it over: its digits and a leading "+", without
    // an extension. A number written with a country code keeps it, a full national number gets the
    // Norwegian code, and a shorter one (a service's short number) stands as it is. Empty when the
    // text holds no number.
    static QString dialledNumber(const QString& number);
    // Dials the number in its handed-over form.
    static void callNumber(const QString& number, const QString& entryId);
    // Opens the messages app for the number in its handed-over form.
    static void textMessageTo(const QString& number, const QString& entryId);
    static void sendEmail(const QString& address, const QString& entryId);
    // Opens a web address from a reply; only http and https addresses open.
    static void openUrl(const QString& url, const QString& entryId);
    // Logs "map", then pushes the full-screen map on the pin, or around the user's position without one.
    static void pushMapControllerWithEntry(const std::optional<MapEntry>& mapEntry, const QString& entryId);
    // Logs "direction", then pushes the route screen from the user's position to the address.
    static void pushDirectionControllerWith(const StreetAddress& address, const QString& entryId);
    // Pushes the save-contact screen for the entry.
    static void pushSaveContactControllerWithEntry(const std::shared_ptr<Entry>& entry,
                                                   const QString& entryId);

    // Logs "logo" with the logo's result id and opens its web address, completed. Empty when the
    // logo has no web address.
    static LogoAction makeLogoViewAction(const Logo& logo);
    // An address from a reply as it is judged, read and opened: without the blanks around it.
    static QString openableAddress(const QString& address);
    // A web address from a reply as it is opened: without the blanks around it, and with "http://"
    // in front when it has no scheme of its own ("www.firma.no").
    static QString completedWebAddress(const QString& address);

    // The one judge of an address from a reply, which it takes without the blanks around it: whether
    // a row of the contact-point type may offer it, as a web page, or for Skype also a "skype:"
    // address, that an app of the device opens.
    static bool canOpenAddress(const QString& address, ContactPointType type);
    // Opens an address from a reply, without the blanks around it, when it has a scheme the type may
    // open; nothing otherwise.
    static void openAddress(const QString& address, ContactPointType type);
    // Opens an address from a reply when it is an http or https one; nothing otherwise.
    static void openWebAddress(const QString& address);
};
