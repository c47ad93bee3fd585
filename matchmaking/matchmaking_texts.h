#pragma once
// The texts both matchmaking screens show in the same words: searching, partner found and the
// ex-partner line, assembled in the own language (English or Hindi names and cities to match).
#include <string>

#include "core/enums.h"
#include "core/records.h"
#include "screens/localized.h"

namespace vg {

inline const LocalizedText SEARCHING_TEXT{"Searching for Game Partner...", "खेल संगी खोज रहा है..."};

// "Starting Game With Riya, 24 Pune" / "रिया 24 पुणे से, के साथ खेल शुरू"
std::string PartnerFoundText(const PartnerDataObject& partner, EnumSelectedLanguage language);
// "Wow! Riya will compete with you here." / "वाह! यहाँ रिया तुम्हारे साथ प्रतिस्पर्धा करेगी"
std::string ExPartnerText(const PartnerDataObject& partner, EnumSelectedLanguage language);

}  // namespace vg
