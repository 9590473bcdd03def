// What a number field does, without a toolkit: the key filter, parsing the whole text,
// clamping, undoing a text that does not parse, and the change event, including the nested
// change handling that replacing the text from inside it causes. A host supplies the text;
// RealFeld and IntFeld are plain in-memory hosts, the Qt fields are the others.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dachvis {

// Result of the key filter for one typed character.
struct TastenErgebnis {
    char zeichen = 0;      // the character that goes on to the field, possibly changed
    bool weiter = false;   // false: the key is dropped
    bool piep = false;     // the system beep sounds
};

class RealFeldLogik {
public:
    virtual ~RealFeldLogik() = default;

    double Value() const { return value_; }
    // Stores v, then shows its formatted text; a changed text runs the change handling.
    void SetValue(double v);

    double MaxValue = 0;   // 0 or below: no upper limit
    int NachKomma = 2;
    std::string OldText;
    std::function<void()> OnChange;

    // Key filter for one typed character ('\r' is Enter, '\b' backspace).
    TastenErgebnis KeyPress(char c);
    // The change handling; the host runs it after every change of its text.
    void Aenderung();

protected:
    virtual std::string Text() const = 0;
    // Must run Aenderung() at once when the text really changes.
    virtual void SetText(const std::string& text) = 0;

private:
    double value_ = 0;
};

class IntFeldLogik {
public:
    virtual ~IntFeldLogik() = default;

    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v);

    std::int32_t MaxValue = 0; // 0 or below: no upper limit
    std::int32_t MinValue = 0; // always applied
    std::string OldText;
    std::function<void()> OnChange;

    TastenErgebnis KeyPress(char c);
    void Aenderung();

protected:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

private:
    std::int32_t value_ = 0;
};

// In-memory fields: the program's logic without a window, for tests and headless use.
class RealFeld final : public RealFeldLogik {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;

private:
    std::string text_;
};

class IntFeld final : public IntFeldLogik {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;

private:
    std::string text_;
};

} // namespace dachvis
