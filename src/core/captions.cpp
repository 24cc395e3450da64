/*
 * Holds the single global caption table; looking up a key that is absent raises the invalid-call
 * fault instead of returning an empty text.
 */
#include "core/captions.h"

#include "core/runtime_fault.h"
#include "core/trap.h"

namespace vantorra {

CaptionCollection Captions;

const std::string& CaptionCollection::Item(const std::string& key) const {
  const auto found = items_.find(key);
  if (found == items_.end()) RaiseInvalidCall();
  return found->second;
}

}  // namespace vantorra
