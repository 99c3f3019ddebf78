// The loaded forms and the input gate.
#include "platform/Forms.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Input and timer ticks reach their handlers through Run, which counts in depth_ how deeply
// handlers and modal shows are nested. Unload takes a form out of both maps at once but keeps the
// object in unloaded_ until that depth is back at zero, so a handler may unload the very form it
// belongs to. A modal show runs a nested event loop inside the handler that asked for it. The
// observer is brought in step after each handler that returns normally, and before a modal loop
// starts.
std::uint64_t g_serial = 0;
}

std::string Control::Id() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }

// The serial tells a form from an earlier one of the same name; the first form gets 1.
Form::Form(Forms& forms, std::string name, int width, int height)
    : name(std::move(name)), Width(width), Height(height), forms_(forms), serial_(++g_serial) {}

Form::~Form() = default;

void Form::Show(bool modal) {
  visible_ = true;
  zOrder_ = forms_.NextZOrder();
  // A form already modal is only raised: a second show starts no second nested loop.
  if (modal && !modal_) forms_.RunModal(*this);
}

// modal_ stays set until RunModal unwinds, but TopModal asks for visible forms only, so the input
// is released at once.
void Form::Hide() { visible_ = false; }

Control& Form::Add(ControlKind kind, const std::string& name, int index) {
  controls_.push_back(std::make_unique<Control>(*this, kind, name, index));
  return *controls_.back();
}

Control& Form::AddLabel(const std::string& name, int index, Rect place, const TextStyle& style,
                       const std::string& caption) {
  Control& c = Add(ControlKind::Label, name, index);
  c.Place(place.left, place.top, place.width, place.height);
  c.ForeColor = style.color;
  c.font = style.font;
  c.Alignment = style.align;
  c.Transparent = true;
  c.Caption = caption;
  return c;
}

Control& Form::AddButton(const std::string& name, int index, Rect place, const std::string& caption, Color face,
                        const Font& font) {
  Control& c = Add(ControlKind::CommandButton, name, index);
  c.Place(place.left, place.top, place.width, place.height);
  c.Caption = caption;
  c.BackColor = face;
  c.ForeColor = colors::Black;
  c.font = font;
  return c;
}

void Form::SetFocus(const Control& control) {
  // The request is kept as a bare pointer, so it must point to a control that lives as long as
  // this form.
  if (&control.owner != this) throw std::invalid_argument(control.Id() + " is no control of " + name);
  focusRequest_ = &control;
  // Counted even when the same control is asked for twice, so the second request is noticed too.
  ++focusRequests_;
}

Timer& Form::AddTimer(const std::string& name) {
  timers_.push_back(std::make_unique<Timer>(forms_, name));
  return *timers_.back();
}

Control* Form::Find(const std::string& name, int index) {
  // Add does not refuse duplicates; of two controls with the same name and index, the first added
  // is found.
  for (auto& c : controls_)
    if (c->index == index && c->name == name) return c.get();
  return nullptr;
}

Control& Form::operator()(const std::string& name, int index) {
  Control* c = Find(name, index);
  if (!c) throw std::out_of_range(this->name + " has no control " + name + (index < 0 ? "" : "(" + std::to_string(index) + ")"));
  return *c;
}

Timer* Form::FindTimer(const std::string& name) {
  for (auto& t : timers_)
    if (t->name == name) return t.get();
  return nullptr;
}

int Form::ScreenLeft() const {
  if (Maximized) return 0;
  return Centred ? (800 * kTwipsPerPixel - Width) / 2 : Left;
}

int Form::ScreenTop() const {
  if (Maximized) return 0;
  return Centred ? (600 * kTwipsPerPixel - Height) / 2 : Top;
}

Timer::~Timer() {
  if (interval_ != 0) forms_.Loop().StopTimer(*this);
}

void Timer::SetInterval(int ms) {
  // A negative interval counts as 0, which stops the timer.
  interval_ = ms > 0 ? ms : 0;
  if (interval_ > 0) {
    forms_.Loop().StartTimer(*this, interval_);
  } else {
    forms_.Loop().StopTimer(*this);
  }
}

void Timer::Fire() { forms_.Tick(*this); }

Forms::~Forms() {
  depth_ = 1;  // no handler may run while the forms go
  byName_.clear();
  forms_.clear();
  unloaded_.clear();
}

Form* Forms::Find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Form& Forms::Adopt(std::unique_ptr<Form> form) {
  Form& f = *form;
  forms_[f.name] = std::move(form);
  byName_[f.name] = &f;
  // Runs after registration, so the form can already be found by name from its own Form_Load.
  f.Form_Load();
  return f;
}

void Forms::Hide(const std::string& name) {
  if (Form* f = Find(name)) f->Hide();
}

void Forms::Unload(const std::string& name) {
  auto it = forms_.find(name);
  if (it == forms_.end()) return;
  it->second->Hide();
  // `name` may be the map's own key, as when UnloadAll calls, so nothing may read it once forms_
  // has dropped the entry.
  byName_.erase(it->first);
  unloaded_.push_back(std::move(it->second));
  forms_.erase(it);
  if (depth_ == 0) FlushUnloaded();
}

void Forms::UnloadAll() {
  while (!forms_.empty()) Unload(forms_.begin()->first);
}

void Forms::FlushUnloaded() { unloaded_.clear(); }

std::vector<Form*> Forms::InZOrder() const {
  std::vector<Form*> all;
  for (auto& [name, f] : forms_) all.push_back(f.get());
  // Forms not shown yet all have order 0; the stable sort leaves such ties in the map's order, by
  // name.
  std::stable_sort(all.begin(), all.end(), [](Form* a, Form* b) { return a->ZOrder() < b->ZOrder(); });
  return all;
}

Form* Forms::TopModal() const {
  Form* top = nullptr;
  for (auto& [name, f] : forms_)
    if (f->Visible() && f->Modal() && (!top || f->ZOrder() > top->ZOrder())) top = f.get();
  return top;
}

bool Forms::AcceptsInput(const Form& form) const {
  if (loop_.Quitting() || !form.Visible() || !form.Enabled) return false;
  // The pointers are compared because the name may have been loaded again: the older form, still
  // held in unloaded_, must get no input.
  if (Find(form.name) != &form) return false;  // unloaded
  Form* modal = TopModal();
  return !modal || modal == &form;
}

bool Forms::AcceptsInput(const Control& c) const {
  return c.Visible && c.Enabled && AcceptsInput(c.owner);
}

void Forms::Run(const std::function<void()>& handler) {
  ++depth_;
  try {
    if (handler) handler();
  } catch (...) {
    // Only the depth is restored. Forms unloaded by then stay held until a later handler or modal
    // show brings the depth back to 0.
    --depth_;
    throw;
  }
  --depth_;
  if (depth_ == 0) FlushUnloaded();
  Sync();
}

bool Forms::Click(Control& c) {
  if (!AcceptsInput(c)) return false;
  Run(c.Click);
  return true;
}

bool Forms::MouseMove(Control& c) {
  if (!AcceptsInput(c)) return false;
  Run(c.MouseMove);
  return true;
}

bool Forms::ClickForm(Form& f) {
  if (!AcceptsInput(f)) return false;
  Run(f.Click);
  return true;
}

bool Forms::Type(Control& c, const std::string& text) {
  if (!AcceptsInput(c) || c.kind != ControlKind::TextBox) return false;
  // Stored before Change runs, so the handler finds the new text in place.
  c.Caption = text;
  Run(c.Change);
  return true;
}

// AcceptsInput is not asked, so the handler runs even when its form is hidden or behind a modal
// one.
void Forms::Tick(Timer& t) { Run(t.Tick); }

void Forms::RunModal(Form& form) {
  // A click handler at depth 1 that shows a form modally makes it 2, and a handler in that form 3;
  // a form unloaded there is freed only after the first handler returns.
  ++depth_;
  form.modal_ = true;
  // The handler that called Show has not returned, so without this the observer would not hear of
  // the new form before the loop starts.
  Sync();
  try {
    loop_.RunModal(form);
  } catch (...) {
    form.modal_ = false;
    --depth_;
    throw;
  }
  form.modal_ = false;
  --depth_;
  // Outside any handler this can destroy `form` itself, if it was unloaded while modal, so neither
  // this method nor Show touches it afterwards.
  if (depth_ == 0) FlushUnloaded();
}

}  // namespace platform
