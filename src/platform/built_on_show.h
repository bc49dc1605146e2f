// A window whose controls are made when it is first needed.
#pragma once

namespace marivond::platform {

// The windows exist from the start, but a window the user may never open
// costs the start-up nothing: its controls are made at its first showing, or
// earlier where the window asks for them (EnsureBuilt).
template <class Window>
class BuiltOnFirstShow : public Window {
 public:
  using Window::Window;

  void setVisible(bool visible) override {
    if (visible) EnsureBuilt();
    Window::setVisible(visible);
  }

 protected:
  // Makes the controls; runs once.
  virtual void Build() = 0;

  void EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
  }

 private:
  bool built_ = false;
};

}  // namespace marivond::platform
