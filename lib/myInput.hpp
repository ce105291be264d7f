#pragma once
#include "lib/DxInput.hpp"

#include <cstdint>
#include <deque>
#include <memory>

// The per-frame command byte of play.
using InputByte = std::uint8_t;

namespace input_bits {
inline constexpr InputByte Up = 0x01;
inline constexpr InputByte Down = 0x02;
inline constexpr InputByte Left = 0x04;
inline constexpr InputByte Right = 0x08;
inline constexpr InputByte Shot = 0x10;
inline constexpr InputByte Sub = 0x20;
inline constexpr InputByte Bom = 0x40;
inline constexpr InputByte Boost = 0x80;
} // namespace input_bits

// Where the command byte of play comes from.
enum class InputSource {
    Live,   // the devices; every byte is appended to the record
    Demo,   // the record of an attract demo (0 past its end)
    Bench,  // the benchmark's 550-frame script
};

// The game's input: the [Control] keys and pad buttons, the command byte of each frame of play
// (from the attract-demo record, the benchmark script or the devices) and the input record.
class myInput : public DxInput {
public:
    // The devices chosen at start, then the eight [Control] keys of the settings file.
    myInput();
    explicit myInput(std::unique_ptr<platform::InputDevices> devices);
    ~myInput() override;

    // This frame's command byte, from the current source.
    InputByte GetButtons();
    // The application sets the benchmark's script at start and the demo record while an
    // attract demo runs; the devices are the source otherwise.
    void SetSource(InputSource source) { source_ = source; }
    InputSource Source() const { return source_; }
    // Replaces the record with the bytes of a demo file (a file that cannot be read: empty).
    void LoadReplay(const char* path);
    // Empties the record and restarts the read position and the benchmark script.
    void ResetRecord();

    // A fresh press of Shot (key, then pad button) or Enter; the first that reports it ends the
    // question, so the later ones keep their latches.
    bool ConfirmPressed();
    bool IsDownHeld();
    bool IsRightHeld();

    // The benchmark script's byte for call n (1 to 550) of its cycle.
    static InputByte BenchScript(std::int32_t n);

    const std::deque<std::uint8_t>& Record() const { return record_; }
    // For the demo recorder, which feeds the record ahead of the play: one byte more at its end,
    // and how many bytes the play has asked for since the record was reset.
    void AppendRecord(std::uint8_t byte) { record_.push_back(byte); }
    std::int32_t ReadPosition() const { return readIndex_; }

    std::uint8_t KeyShot = 44;
    std::uint8_t KeySub = 45;
    std::uint8_t KeyBom = 46;
    std::uint8_t KeyBoost = 47;
    // Pad buttons are 0 to 31; the defaults bind none.
    std::uint8_t JoyShot = 48;
    std::uint8_t JoySub = 49;
    std::uint8_t JoyBom = 50;
    std::uint8_t JoyBoost = 51;

private:
    void ReadControlSettings();
    InputByte LiveButtons();

    InputSource source_ = InputSource::Live;
    std::deque<std::uint8_t> record_;
    std::int32_t readIndex_ = 0;
    std::int32_t benchFrame_ = 0;
};
