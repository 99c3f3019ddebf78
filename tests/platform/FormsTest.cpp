// The forms model: loading, unloading, z-order, the input gate, timers and
// modal forms on the simulated loop.
#include <gtest/gtest.h>

#include "platform/Forms.h"
#include "platform/ProgramFolder.h"
#include "platform/SimulatedLoop.h"

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// A form with one OK button whose handler counts the click, then acts on two flags: it hides the
// form by default and unloads it when unloadOnClick is set. With both set it hides first.
struct Dialog : Form {
  Dialog(Forms& f, const std::string& name) : Form(f, name, 3000, 2000) {
    Control& ok = Add(ControlKind::CommandButton, "OK");
    ok.Click = [this] {
      ++clicks;
      if (closeOnClick) Hide();
      // Kept last because the unload may destroy the form that owns this handler. A bare name
      // would mean the constructor's parameter, which the lambda does not capture.
      if (unloadOnClick) forms_.Unload(this->name);
    };
  }
  // The count lives in the form itself, so a form built again starts from 0 and stands at 1 after
  // its own load.
  void Form_Load() override { ++loads; }
  int loads = 0, clicks = 0;
  bool closeOnClick = true, unloadOnClick = false;
};

struct FormsTest : ::testing::Test {
  SimulatedLoop loop;
  // Declared after loop, which it is constructed with, so it is also destroyed before it.
  Forms forms{loop};
  Dialog& Make(const std::string& name) {
    // The downcast is unchecked and relies on Adopt handing back the very object passed in. What
    // comes back is loaded but not shown: loads is already 1, and clicks are refused until Show.
    return static_cast<Dialog&>(forms.Adopt(std::make_unique<Dialog>(forms, name)));
  }
};

}  // namespace

TEST_F(FormsTest, LoadRunsOnceAndUnloadRebuildsAfresh) {
  Dialog& a = Make("frmA");
  EXPECT_EQ(a.loads, 1);
  a.Caption = "changed";
  forms.Unload("frmA");
  EXPECT_FALSE(forms.IsLoaded("frmA"));
  // The old reference a must not be used after the unload; the new form has to be reached through
  // the one returned here.
  Dialog& again = Make("frmA");
  EXPECT_EQ(again.Caption, "");
  EXPECT_EQ(again.loads, 1);
  forms.Hide("frmNeverLoaded");    // nothing happens
  forms.Unload("frmNeverLoaded");
}

TEST_F(FormsTest, UnloadInsideOwnHandlerIsSafe) {
  Dialog& a = Make("frmA");
  a.unloadOnClick = true;
  a.Show();
  // The click still answers true, although its handler has unloaded the form by the time it
  // returns.
  EXPECT_TRUE(forms.Click(a("OK")));
  EXPECT_FALSE(forms.IsLoaded("frmA"));
}

TEST_F(FormsTest, GateRefusesHiddenDisabledAndBlockedForms) {
  Dialog& a = Make("frmA");
  Dialog& b = Make("frmB");
  // Without this the accepted click further down would hide a, and the refusal during b's modal
  // spell would prove only that a was hidden.
  a.closeOnClick = false;
  EXPECT_FALSE(forms.Click(a("OK")));  // not shown
  a.Show();
  // The form's own flag and the button's are tested one at a time, each set back before the next,
  // so that a refusal has a single cause.
  a.Enabled = false;
  EXPECT_FALSE(forms.Click(a("OK")));
  a.Enabled = true;
  a("OK").Enabled = false;
  EXPECT_FALSE(forms.Click(a("OK")));
  a("OK").Enabled = true;
  EXPECT_TRUE(forms.Click(a("OK")));

  // While b is modal, a takes nothing; b's button closes it.
  bool blocked = true;
  // Queue only stores the step; it runs inside Show(true) below. The click on a must come before
  // the one on b, which ends the modal spell.
  loop.Queue("click a", [&] { blocked = !forms.Click(a("OK")); });
  loop.Queue("click b", [&] { forms.Click(b("OK")); });
  // Returns once b's OK button has hidden the form, so the checks after it see the finished state.
  b.Show(true);
  EXPECT_TRUE(blocked);
  EXPECT_FALSE(b.Visible());
  EXPECT_FALSE(b.Modal());
  // The 1 is the click accepted before b was shown; a refused click never reaches the handler.
  EXPECT_EQ(a.clicks, 1);
}

TEST_F(FormsTest, LastShownIsOnTop) {
  Dialog& a = Make("frmA");
  Dialog& b = Make("frmB");
  b.Show();
  a.Show();
  auto order = forms.InZOrder();
  // The order runs from bottom to top. Here a was made first but shown last, so creation order
  // would put b at the back.
  EXPECT_EQ(order.back(), &a);
}

TEST_F(FormsTest, ModalWithoutScriptFailsClearly) {
  Dialog& a = Make("frmName");
  try {
    // With nothing queued no input could ever close the form, so the loop throws instead of
    // waiting, and the message names the form.
    a.Show(true);
    FAIL() << "a modal form with no input must not return";
  } catch (const ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("frmName"), std::string::npos);
  }
}

TEST_F(FormsTest, TimersFireInVirtualTimeOrder) {
  Dialog& a = Make("frmA");
  std::vector<std::string> fired;
  Timer& slow = a.AddTimer("Slow");
  Timer& fast = a.AddTimer("Fast");
  // An interval of 0 stops a timer, which makes both of these fire once only.
  slow.Tick = [&] { fired.push_back("slow@" + std::to_string(loop.Now())); slow.SetInterval(0); };
  fast.Tick = [&] { fired.push_back("fast@" + std::to_string(loop.Now())); fast.SetInterval(0); };
  slow.SetInterval(5000);
  fast.SetInterval(3000);
  loop.Advance(2999);
  EXPECT_TRUE(fired.empty());
  // One jump to 12999 passes both due times, yet each handler reads its own moment, 3000 or 5000,
  // from the clock and not the end of the jump.
  loop.Advance(10000);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@3000", "slow@5000"}));
  EXPECT_FALSE(loop.AnyTimerArmed());

  // A timer its handler does not stop ticks again after its interval.
  int ticks = 0;
  fast.Tick = [&] { ++ticks; };
  fast.SetInterval(7500);
  // Armed at 12999, the timer is due at 20499 and 27999. The second is exactly where this advance
  // ends, so a timer due at the end still fires.
  loop.Advance(15000);
  EXPECT_EQ(ticks, 2);

  // Two timers due at the same moment fire in the order they were armed,
  // however they were armed: here the repeating one re-arms itself by its
  // tick, after the other was armed.
  fast.SetInterval(0);
  fired.clear();
  // The clock already stands at 27999 here, so the times below are taken relative to it.
  const std::int64_t t0 = loop.Now();
  int fastTicks = 0;
  slow.Tick = [&] { fired.push_back("slow@" + std::to_string(loop.Now() - t0)); slow.SetInterval(0); };
  fast.Tick = [&] {
    fired.push_back("fast@" + std::to_string(loop.Now() - t0));
    // The first tick, at 1000, arms fast for 2000, where slow has been waiting since 0; slow
    // therefore goes first. The second tick stops fast.
    if (++fastTicks == 2) fast.SetInterval(0);
  };
  fast.SetInterval(1000);
  slow.SetInterval(2000);
  loop.Advance(5000);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@1000", "slow@2000", "fast@2000"}));
  forms.Unload("frmA");  // unloading stops its timers
  EXPECT_FALSE(loop.AnyTimerArmed());
}

TEST_F(FormsTest, DoEventsDeliversTheInputThatWaits) {
  Dialog& a = Make("frmA");
  a.closeOnClick = false;
  a.Show();
  // A click given while a handler is busy; handling it, another comes.
  loop.QueueWaiting("click", [&] {
    forms.Click(a("OK"));
    // Queued during delivery, this click is not taken up by the DoEvents call under way, which
    // ends with what was waiting when it began.
    loop.QueueWaiting("late click", [&] { forms.Click(a("OK")); });
  });
  loop.Advance(1000);
  EXPECT_EQ(a.clicks, 0) << "nothing is delivered before a handler lets events run";
  loop.DoEvents();
  EXPECT_EQ(a.clicks, 1);
  EXPECT_EQ(loop.Waiting(), 1u) << "the late click waits for the next call";
  loop.DoEvents();
  EXPECT_EQ(a.clicks, 2);
  loop.DoEvents();
  EXPECT_EQ(a.clicks, 2);
  // The call that found nothing waiting counts too.
  EXPECT_EQ(loop.doEvents, 3);
}

TEST(ProgramFolder, ResolvesGamePathsCaseInsensitively) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zk-folder-" + std::to_string(::getpid()));
  fs::create_directories(root / "Data");
  fs::create_directories(root / "sound");
  std::ofstream(root / "Data" / "names") << "x";
  std::ofstream(root / "sound" / "Assasin5.wav") << "x";
  ProgramFolder folder(root.string());
  EXPECT_EQ(folder.Resolve("\\data\\names"), (root / "Data" / "names").string());
  EXPECT_EQ(folder.Resolve("\\Data\\Names"), (root / "Data" / "names").string());
  EXPECT_EQ(folder.Resolve("\\sound\\assasin5.wav"), (root / "sound" / "Assasin5.wav").string());
  // No Save folder exists, so the parts keep the case they were given and only the separators
  // change.
  EXPECT_EQ(folder.Resolve("\\Save\\Save1"), (root / "Save" / "Save1").string());
  // The parent steps are dropped, so the path cannot climb above the root.
  EXPECT_EQ(folder.Resolve("\\..\\..\\etc\\passwd"), (root / "etc" / "passwd").string());
  fs::remove_all(root);
}

TEST(ProgramFolder, ResolvesAgainWhenAFolderOnThePathChanges) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("zk-folder-gone-" + std::to_string(::getpid()));
  fs::create_directories(root / "Data");
  std::ofstream(root / "Data" / "Top") << "x";
  ProgramFolder folder(root.string());
  EXPECT_EQ(folder.Resolve("\\data\\top"), (root / "Data" / "Top").string());
  // Only the case of the name changes, so the path resolved a moment ago now names no file on a
  // case-sensitive disk.
  fs::remove(root / "Data" / "Top");
  std::ofstream(root / "Data" / "TOP") << "x";
  EXPECT_EQ(folder.Resolve("\\data\\top"), (root / "Data" / "TOP").string());
  fs::rename(root / "Data", root / "DATA");
  EXPECT_EQ(folder.Resolve("\\data\\top"), (root / "DATA" / "TOP").string());
  // Asked twice so that an answer remembered from the first call has to be right as well.
  EXPECT_EQ(folder.Resolve("\\data\\top"), (root / "DATA" / "TOP").string());
  fs::remove_all(root / "DATA");
  EXPECT_EQ(folder.Resolve("\\data\\top"), (root / "data" / "top").string()) << "kept as written when missing";
  fs::remove_all(root);
}
