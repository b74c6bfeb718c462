/*
 * Implements the fake services declared in FakeUserServices.h. Construction installs the fake, and
 * destruction puts back the services it replaced, then fails the test for any scripted answers or
 * paths left unused, or a busy cursor still on. A box with only OK takes no scripted answer. Other
 * boxes take the front of the answer queue, and file dialogs the front of the path queue. Every
 * call is appended to the public record vectors, and each progress sink writes into its own entry
 * of progress.
 */
#include "FakeUserServices.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace testsupport {

namespace {

std::string Utf8Of(const wxString& text) { return std::string(text.utf8_str()); }

// A placement of the base class carries no window.
bool CarriesWindow(const BasicUI::WindowPlacement* placement) {
  // Null counts as no window, and any placement of a derived type counts as one.
  return placement && typeid(*placement) != typeid(BasicUI::WindowPlacement);
}

// What a question the script has no answer for gets: the answer that does
// nothing.
BasicUI::Answer Refusal(BasicUI::Buttons buttons) {
  // A YesNo question gets No; OkCancel or YesNoCancel gets Cancel.
  return buttons == BasicUI::Buttons::YesNo ? BasicUI::Answer::No : BasicUI::Answer::Cancel;
}

// Holds an index rather than a pointer, because a later DoMakeProgress may grow the vector and
// move its entries. It must not outlive the FakeUserServices whose vector it refers to.
class RecordedProgress : public ProgressSink {
 public:
  RecordedProgress(std::vector<FakeUserServices::Progress>& records, size_t index)
      : records_(records), index_(index) {}
  // Marks the record closed when the code under test drops its sink.
  ~RecordedProgress() override { records_[index_].closed = true; }
  void Update(int percent, const wxString& text) override {
    records_[index_].percents.push_back(percent);
    records_[index_].texts.push_back(text);
  }

 private:
  std::vector<FakeUserServices::Progress>& records_;
  size_t index_;
};

}  // namespace

FakeUserServices::FakeUserServices(Mode mode) : mode_(mode), previous_(BasicUI::Install(this)) {}

FakeUserServices::~FakeUserServices() {
  BasicUI::Install(previous_);
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answers were not asked for";
  EXPECT_TRUE(paths_.empty()) << paths_.size() << " scripted files were not asked for";
  EXPECT_EQ(busyDepth, 0) << "a busy cursor was left on";
}

void FakeUserServices::Answer(BasicUI::Answer answer) { answers_.push_back(answer); }

void FakeUserServices::ChooseFile(const wxString& path) { paths_.push_back(path); }

std::vector<wxString> FakeUserServices::MessageTexts() const {
  std::vector<wxString> texts;
  for (const Message& message : messages) texts.push_back(message.text);
  return texts;
}

BasicUI::Answer FakeUserServices::DoShowMessageBox(const wxString& message,
                                                   const BasicUI::MessageBoxOptions& options) {
  // Still answers and records the box, so the code under test goes on after the failure.
  if (mode_ == Mode::NothingExpected)
    ADD_FAILURE() << "unexpected message \"" << Utf8Of(message) << "\" under \""
                  << Utf8Of(options.caption) << "\"";
  BasicUI::Answer answer = BasicUI::Answer::Ok;
  if (options.buttons != BasicUI::Buttons::Ok) {
    if (answers_.empty()) {
      // Outside Scripted mode a missing answer only gets the refusal, with no failure.
      if (mode_ == Mode::Scripted)
        ADD_FAILURE() << "no answer scripted for \"" << Utf8Of(message) << "\"";
      answer = Refusal(options.buttons);
    } else {
      answer = answers_.front();
      answers_.pop_front();
    }
  }
  messages.push_back({message, options.caption, options.icon, options.buttons,
                      CarriesWindow(options.parent), answer});
  return answer;
}

void FakeUserServices::DoShowError(const wxString& message) {
  // The error is kept even when it fails the test.
  if (!acceptErrors_) ADD_FAILURE() << "unexpected error \"" << Utf8Of(message) << "\"";
  errors.push_back(message);
}

std::unique_ptr<ProgressSink> FakeUserServices::DoMakeProgress(
    const wxString& title, const wxString& message, const BasicUI::WindowPlacement& parent) {
  Progress record;
  record.title = title;
  record.message = message;
  record.hasParent = CarriesWindow(&parent);
  progress.push_back(record);
  return std::make_unique<RecordedProgress>(progress, progress.size() - 1);
}

void FakeUserServices::DoBeginBusy() {
  // busyCursors only counts up, while busyDepth returns to 0 once every begin has an end.
  ++busyCursors;
  ++busyDepth;
}

void FakeUserServices::DoEndBusy() { --busyDepth; }

wxString FakeUserServices::DoChooseFile(const BasicUI::FileChoice& choice) {
  wxString path;
  // No scripted path is taken here, so an empty path (a cancel) goes back.
  if (mode_ == Mode::NothingExpected) {
    ADD_FAILURE() << "unexpected file dialog \"" << Utf8Of(choice.title) << "\"";
  } else if (paths_.empty()) {
    ADD_FAILURE() << "no file scripted for the dialog \"" << Utf8Of(choice.title) << "\"";
  } else {
    path = paths_.front();
    paths_.pop_front();
  }
  fileDialogs.push_back({choice.title, choice.filter, choice.save, choice.dialogAsksToOverwrite,
                         CarriesWindow(choice.parent), path});
  return path;
}

}  // namespace testsupport
