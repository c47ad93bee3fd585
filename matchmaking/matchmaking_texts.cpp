/*
 * Builds the partner sentences by joining name, age and city from the record into a fixed pattern
 * for each language.
 */
#include "matchmaking/matchmaking_texts.h"

namespace vg {

std::string PartnerFoundText(const PartnerDataObject& partner, EnumSelectedLanguage language) {
  const std::string age = std::to_string(partner.Age);
  // Only Hindi is tested for; any other language value gets the English sentence with the English
  // name and city.
  if (language == EnumSelectedLanguage::Hindi)
    return partner.FirstName_HINDI + " " + age + " " + partner.CityName_HINDI + " से, के साथ खेल शुरू";
  return "Starting Game With " + partner.FirstName_ENG + ", " + age + " " + partner.CityName_ENG;
}

std::string ExPartnerText(const PartnerDataObject& partner, EnumSelectedLanguage language) {
  if (language == EnumSelectedLanguage::Hindi)
    return "वाह! यहाँ " + partner.FirstName_HINDI + " तुम्हारे साथ प्रतिस्पर्धा करेगी";
  return "Wow! " + partner.FirstName_ENG + " will compete with you here.";
}

}  // namespace vg
