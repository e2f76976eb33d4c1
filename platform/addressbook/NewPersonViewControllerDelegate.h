#pragma once

// Hears how the contact editor ended. Implemented by QObjects; held without ownership.

#include <memory>

namespace addressbook {

class NewPersonViewController;
class Person;

class NewPersonViewControllerDelegate {
public:
    virtual ~NewPersonViewControllerDelegate() = default;
    // The saved person after Done; nullptr after Cancel. The delegate dismisses the editor.
    virtual void newPersonViewController(NewPersonViewController* controller,
                                         std::shared_ptr<Person> person) = 0;
};

} // namespace addressbook
