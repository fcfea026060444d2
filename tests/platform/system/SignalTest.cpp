/*
 * Checks that handlers may connect, disconnect, emit again or destroy the signal during an
 * emission.
 */
#include "platform/system/Signal.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SignalTest, HandlersMayChangeTheConnectionsWhileItEmits) {
    Signal<char> signal;
    std::string heard;
    Connection first, second, late;
    // On 'a' the nested emission reaches only the late handler, giving "L", then "a" is added. The
    // outer emission calls neither the second nor the late handler; 'b' adds the last "L".
    first = signal.connect([&](char c) {
        first.disconnect();
        second.disconnect();
        late = signal.connect([&](char) { heard += "L"; });
        signal.emit('-');
        heard += c;
    });
    second = signal.connect([&](char) { heard += "2"; });

    signal.emit('a');
    signal.emit('b');
    EXPECT_EQ(heard, "LaL");
}

TEST(SignalTest, AHandlerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    const Connection destroyer = signal->connect([&] { signal.reset(); });
    bool heard = false;
    const Connection listener = signal->connect([&] { heard = true; });
    signal->emit();
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace platform
