// A whole game on the simulated event loop.
#include "support/TestGame.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "frame/ZemKolvar.h"
#include "frame/frmMain.h"

namespace fs = std::filesystem;

namespace zk::test {

namespace {

// Builds a whole game over simulated platform parts in a temporary program folder and lets a test
// play it by form and control names. The constructor fills the folder before the game is made on
// it; the destructor unloads the forms, then deletes the folder. Direct actions report whether the
// game took them, while queued ones wrap the same calls in steps the loop runs later, so a script
// can act while a modal form waits.
std::string MakeFolder() {
  std::string tmpl = (fs::temp_directory_path() / "zktest-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  const fs::path data(ZK_DATA_DIR);
  // Text data is copied, so a test may change it; pictures and waves are linked.
  for (const char* dir : {"Actions", "Data", "Save"}) {
    if (fs::exists(data / dir)) fs::copy(data / dir, fs::path(tmpl) / dir, fs::copy_options::recursive);
    else fs::create_directory(fs::path(tmpl) / dir);
  }
  // A write through these links would reach the shared data itself. A folder missing there gets no
  // link, whereas the three above are then made empty.
  for (const char* dir : {"images", "sound", "res"})
    if (fs::exists(data / dir)) fs::create_directory_symlink(data / dir, fs::path(tmpl) / dir);
  return tmpl;
}

Fakes& WithFolder(Fakes& f) {
  f.folder = MakeFolder();
  return f;
}

}  // namespace

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fakes is a base, so its parts exist before `game` is built and outlive it. The braces evaluate
// left to right: WithFolder sets the folder while handing over the loop, and only then is the
// folder read for the later arguments.
TestGame::TestGame(const std::string& currentDir)
    : game(Platform{WithFolder(*this).loop, waves, display, documents, random, Fakes::folder,
                    currentDir.empty() ? Fakes::folder : currentDir}) {}

// The forms go while the loop and the folder still exist. The error code keeps a failed removal
// from throwing out of the destructor, and remove_all deletes the links without following them.
TestGame::~TestGame() {
  game.forms.UnloadAll();
  std::error_code ec;
  fs::remove_all(Fakes::folder, ec);
}

void TestGame::WriteFile(const std::string& gamePath, const std::string& content) {
  std::ofstream(Path(gamePath), std::ios::binary) << content;
}

void TestGame::RemoveFile(const std::string& gamePath) { fs::remove(Path(gamePath)); }

void TestGame::StartReign(Difficulty level) {
  // Set before either window is shown, so code that runs on showing them already finds the level.
  game.state.DifficultyLevel = static_cast<u8>(level);
  ZemKolvar& messages = game.Get<ZemKolvar>();
  messages.Show();
  messages.Enabled = false;
  game.Get<frmMain>().Show();
}

platform::Form& TestGame::Form(const std::string& form) {
  platform::Form* f = game.forms.Find(form);
  if (!f) throw std::runtime_error(form + " is not loaded");
  return *f;
}

platform::Control& TestGame::Ctl(const std::string& form, const std::string& control, int index) {
  return Form(form)(control, index);
}

bool TestGame::IsVisible(const std::string& form) const {
  platform::Form* f = game.forms.Find(form);
  return f && f->Visible();
}

bool TestGame::IsEnabled(const std::string& form) const {
  platform::Form* f = game.forms.Find(form);
  return f && f->Enabled;
}

bool TestGame::IsModal(const std::string& form) const {
  platform::Form* f = game.forms.Find(form);
  return f && f->Visible() && f->Modal();
}

std::string TestGame::Caption(const std::string& form, const std::string& control, int index) {
  return Ctl(form, control, index).Caption;
}

// A form that is not loaded gives false, like a refused click, but a control the form lacks
// throws, so a misspelt name does not pass for a refusal.
bool TestGame::Click(const std::string& form, const std::string& control, int index) {
  platform::Form* f = game.forms.Find(form);
  if (!f) return false;
  platform::Control* c = f->Find(control, index);
  if (!c) throw std::out_of_range(form + " has no control " + control);
  return game.forms.Click(*c);
}

bool TestGame::Move(const std::string& form, const std::string& control, int index) {
  platform::Form* f = game.forms.Find(form);
  if (!f) return false;
  return game.forms.MouseMove(f->operator()(control, index));
}

bool TestGame::ClickForm(const std::string& form) {
  platform::Form* f = game.forms.Find(form);
  return f && game.forms.ClickForm(*f);
}

bool TestGame::Type(const std::string& form, const std::string& control, const std::string& text) {
  platform::Form* f = game.forms.Find(form);
  return f && game.forms.Type(f->operator()(control), text);
}

// The names are captured by value because the step runs after this call returns.
void TestGame::QueueClick(const std::string& form, const std::string& control, int index) {
  loop.Queue("click " + form + "." + control, [this, form, control, index] {
    if (!Click(form, control, index)) throw StepNotTaken("scripted click on " + form + "." + control + " was not taken");
  });
}

void TestGame::QueueType(const std::string& form, const std::string& control, const std::string& text) {
  loop.Queue("type into " + form + "." + control, [this, form, control, text] {
    if (!Type(form, control, text)) throw StepNotTaken("scripted typing into " + form + "." + control + " was not taken");
  });
}

// Drops the result of Click, so a refused click goes unnoticed here, unlike in QueueClick.
void TestGame::QueueWaitingClick(const std::string& form, const std::string& control, int index) {
  loop.QueueWaiting("click " + form + "." + control, [this, form, control, index] { Click(form, control, index); });
}

// `seen` is held by reference and must live until the step has run. The text is read before the
// click, since Ok closes the notice.
void TestGame::QueueReadNotice(std::string& seen) {
  loop.Queue("read the notice", [this, &seen] {
    const std::vector<platform::Form*> forms = game.forms.InZOrder();
    if (forms.empty() || forms.back()->name != "frmNotice" || !IsVisible("frmNotice"))
      throw StepNotTaken("no notice stands on top");
    seen = Caption("frmNotice", "Label1");
    if (!Click("frmNotice", "Command1")) throw StepNotTaken("the notice's Ok was not taken");
  });
}

std::string TestGame::Message() { return game.Get<ZemKolvar>().Text(); }

std::vector<std::string> TestGame::Sounds() const {
  std::vector<std::string> names;
  for (const auto& p : waves.played) names.push_back(fs::path(p).filename().string());
  return names;
}

}  // namespace zk::test
