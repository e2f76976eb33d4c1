/*
 * Ends editing anywhere in the root view when a touch lands here.
 */
#include "DismisserView.h"

void DismisserView::touchesBegan(const ui::Touch& /*touch*/) {
    rootView()->endEditing(true);
}
