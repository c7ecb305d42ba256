#pragma once
// Option buttons that share a container form one group: choosing one takes the
// choice from the others. Selecting a button from code counts as a click on it:
// when it was not chosen before, its Click runs at once. A click of the mouse
// always runs it.

#include <array>
#include <cstddef>
#include <utility>

#include "machine/form_controls.h"

namespace zibor {

// Gives button `index` the choice and takes it from the rest of its group.
// Returns whether the button was not chosen before. An index outside the
// group changes nothing.
template <std::size_t N>
bool Choose(std::array<OptionControl, N>& group, std::size_t index) {
  if (index >= N) return false;
  const bool wasChosen = group[index].value;
  for (std::size_t i = 0; i < N; ++i) group[i].value = i == index;
  return !wasChosen;
}

// Selecting from code: the Click runs only when the choice is new.
template <std::size_t N, typename Click>
void Select(std::array<OptionControl, N>& group, std::size_t index, Click&& onClick) {
  if (Choose(group, index)) std::forward<Click>(onClick)();
}

// The player's click: the button gets the choice and its Click runs.
template <std::size_t N, typename Click>
void ClickOption(std::array<OptionControl, N>& group, std::size_t index, Click&& onClick) {
  if (index >= N) return;
  Choose(group, index);
  std::forward<Click>(onClick)();
}

// Which button of the group holds the choice, or N when none does.
template <std::size_t N>
std::size_t ChosenIndex(const std::array<OptionControl, N>& group) {
  for (std::size_t i = 0; i < N; ++i)
    if (group[i].value) return i;
  return N;
}

}  // namespace zibor
