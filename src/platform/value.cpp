/*
 * Converts a loosely typed value to the type a caller asks for and writes it out as text. Each
 * conversion tries its own type first, then the related ones, and ends on a neutral value, so a
 * mismatch never throws. as_string hands text back bare and leaves the rest to format_value, which
 * quotes strings and calls itself for lists.
 */
#include "platform/value.hpp"

#include <charconv>
#include <cstdio>

#include "platform/game_object.hpp"

namespace velkaro {

bool Value::as_bool() const {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    if (auto* f = std::get_if<float>(&v)) return *f != 0.f;
    // Text counts as true only when it is exactly "true" or "1"; "True" and "2" are false.
    if (auto* s = std::get_if<std::string>(&v)) return *s == "true" || *s == "1";
    if (auto* o = std::get_if<GameObject*>(&v)) return *o != nullptr;
    return false;
}

int Value::as_int() const {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v)) return int(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v)) {
        int out = 0;
        // Reads the number the text starts with, so "12px" gives 12; text that starts with none,
        // or with one too large for an int, leaves 0.
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

float Value::as_float() const {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return float(*i);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.f : 0.f;
    if (auto* s = std::get_if<std::string>(&v)) {
        float out = 0.f;
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0.f;
}

std::string Value::as_string() const {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    // An absent value becomes empty text here, where format_value would write none.
    if (is_none()) return "";
    return format_value(*this);
}

Vec3 Value::as_vec3() const {
    if (auto* x = std::get_if<Vec3>(&v)) return *x;
    // Keeps red, green and blue and drops the alpha; as_color goes the other way with an alpha of
    // 1.
    if (auto* c = std::get_if<Color>(&v)) return Vec3(*c);
    return Vec3(0);
}

Color Value::as_color() const {
    if (auto* c = std::get_if<Color>(&v)) return *c;
    if (auto* x = std::get_if<Vec3>(&v)) return Color(*x, 1.f);
    return Color(0, 0, 0, 1);
}

GameObject* Value::as_object() const {
    if (auto* o = std::get_if<GameObject*>(&v)) return *o;
    return nullptr;
}

const ValueList& Value::as_list() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const ValueList empty;
    if (auto* l = std::get_if<ValueList>(&v)) return *l;
    return empty;
}

std::string format_number(float f) {
    char buf[64];
    // The shortest form of a float fits well within 64 characters, so the error code can be
    // ignored.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;
    return std::string(buf, end);
}

std::string format_value(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return format_number(f); }
        std::string operator()(const std::string& s) const {
            std::string out = "\"";
            for (char c : s) {
                // Quotes and backslashes get a backslash before them, so a quote inside the text
                // cannot be taken for its end.
                if (c == '"' || c == '\\') out += '\\';
                out += c;
            }
            return out + "\"";
        }
        std::string operator()(const Vec3& x) const {
            return format_number(x.x) + "," + format_number(x.y) + "," + format_number(x.z);
        }
        std::string operator()(const Color& c) const {
            return format_number(c.r) + "," + format_number(c.g) + "," + format_number(c.b) + "," + format_number(c.a);
        }
        std::string operator()(GameObject* o) const { return o ? o->path() : "none"; }
        std::string operator()(const ValueList& l) const {
            std::string out = "[";
            for (size_t i = 0; i < l.size(); ++i) {
                if (i) out += ", ";
                out += format_value(l[i]);
            }
            return out + "]";
        }
    };
    return std::visit(Visitor{}, value.v);
}

}  // namespace velkaro
