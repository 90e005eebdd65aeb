#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/geometry.h"

namespace yx {

template <class T>
class TypedStringConverter;

/// Base and registry of the converters between texts and values.
class StringConverter {
 public:
  virtual ~StringConverter() = default;

  /// A type without a converter does not compile.
  template <class T>
  static const TypedStringConverter<T>& Get();
};

/// Converts the values of one type.
template <class T>
class TypedStringConverter : public StringConverter {
 public:
  virtual std::string ConvertToString(const T& t) const = 0;
  virtual bool TryConvert(std::string_view self, T& result) const = 0;
};

/// "x,y,width,height". Further parts are ignored, and a failure gives the zero rectangle.
class RectStringConverter : public TypedStringConverter<Rect> {
 public:
  std::string ConvertToString(const Rect& t) const override;
  bool TryConvert(std::string_view self, Rect& result) const override;
};

/// Takes a text as it is.
class StringStringConverter : public TypedStringConverter<std::string> {
 public:
  std::string ConvertToString(const std::string& t) const override { return t; }
  bool TryConvert(std::string_view self, std::string& result) const override;
};

/// "true" or "false" in any case, with white space around it allowed.
class BooleanStringConverter : public TypedStringConverter<bool> {
 public:
  std::string ConvertToString(const bool& t) const override { return t ? "True" : "False"; }
  bool TryConvert(std::string_view self, bool& result) const override;
};

template <class T>
const TypedStringConverter<T>& StringConverter::Get() {
  static const struct : RectStringConverter, StringStringConverter, BooleanStringConverter {
  } _converterMap{};
  return _converterMap;
}

/// Reads a text with the converter of the result's type.
class StringConverterExtension {
 public:
  template <class T>
  static bool TryConvert(std::string_view self, T& result) {
    return StringConverter::Get<T>().TryConvert(self, result);
  }
};

/// `converter` applied to each element, in order.
template <class Objects, class Converter>
auto ConvertAll(const Objects& objects, Converter converter) {
  std::vector<std::decay_t<decltype(converter(*std::begin(objects)))>> converted;
  for (const auto& object : objects) converted.push_back(converter(object));
  return converted;
}

/// Lists and arrays are both vectors here.
template <class Objects, class Converter>
auto ConvertAllToArray(const Objects& objects, Converter converter) {
  return ConvertAll(objects, std::move(converter));
}

}  // namespace yx
