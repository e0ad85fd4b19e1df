#include "user/person.h"

#include <utility>

#include "default_person.h"
#include "user/journal.h"

namespace plat::user {

namespace {
DefaultPerson& fallback() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static DefaultPerson& p = *new DefaultPerson;
    return p;
}
// The installed person; empty while the default one answers.
std::shared_ptr<Person>& installed() {
    // Never destroyed (see lasting state in docs/ARCHITECTURE.md).
    static std::shared_ptr<Person>& p = *new std::shared_ptr<Person>;
    return p;
}
}  // namespace

DialogQuestion::DialogQuestion(int templateId, std::string caption, Controls controls)
    : view_{templateId, std::move(caption), {}}, controls_(std::move(controls)) {}

DialogQuestion::DialogQuestion(DialogView view) : view_(std::move(view)) {}

const DialogView& DialogQuestion::view() const {
    if (controls_) {
        // Cleared first: the view is built once, whatever the builder does.
        const Controls build = std::exchange(controls_, nullptr);
        build(view_.controls);
    }
    return view_;
}

Person& current() {
    auto& p = installed();
    return p ? *p : static_cast<Person&>(fallback());
}

std::shared_ptr<Person> setCurrent(std::shared_ptr<Person> p) {
    // Returns nullptr when the default person was current, so that handing the result back
    // restores exactly what was there.
    installed().swap(p);
    return p;
}

void refuse(const std::string& topic, const std::string& action, const std::string& why) {
    journal().write(topic, action + " refused: " + why);
    current().refused(why);
}

}  // namespace plat::user
