#pragma once

namespace platform {

// Whether a compositing manager blends the screen's windows; only then do
// translucent windows show what lies under them.
class Compositing {
public:
    virtual ~Compositing() = default;
    virtual bool composited() const = 0;
};

// The display's answer: on X11, whether the first screen's compositing
// manager selection has an owner; other window systems count as not
// composited. Asked anew each time.
class DisplayCompositing final : public Compositing {
public:
    bool composited() const override;
};

// A fixed answer, for tests.
class FixedCompositing final : public Compositing {
public:
    explicit FixedCompositing(bool on) : on_(on) {}
    bool composited() const override { return on_; }

private:
    bool on_;
};

// The display's answer, shared; it holds no state.
const Compositing& displayCompositing();

}  // namespace platform
