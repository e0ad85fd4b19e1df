// The person who answers nothing: every question is written to the journal as unanswered and
// given up (Cancel, Escape, end of work), so no stand-in ever waits for input that will not come.
#pragma once

#include "user/person.h"

namespace plat::user {

class DefaultPerson : public Person {
  public:
    // A person who is not journaled gives up without a word (used after a scenario has failed).
    explicit DefaultPerson(bool journaled = true) : journaled_(journaled) {}

    Button answerMessageBox(const MessageBoxQuestion& q) override;
    DialogAction nextDialogAction(const DialogView& dialog) override;
    DialogAction answerDialog(const DialogQuestion& dialog) override;
    std::optional<std::string> chooseFile(const FileQuestion& q) override;
    std::optional<std::string> chooseFolder(const FolderQuestion& q) override;
    std::optional<std::uint32_t> chooseColour(std::uint32_t initial) override;
    std::optional<std::string> chooseFont(const std::string& initial) override;
    int choosePopup(const PopupQuestion& q) override;
    CursorAction nextCursorAction(const CursorQuestion& q) override;
    HostAction nextHostAction() override;

  private:
    void unanswered(const std::string& what) const;
    bool journaled_;
};

}  // namespace plat::user
