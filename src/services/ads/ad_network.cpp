/*
 * Formats an ad or an ad error as bracketed text; the network placement, revenue precision and
 * latency are left out.
 */
#include "services/ads/ad_network.h"

#include "engine/core/number_text.h"

std::string ToText(const AdInfo& ad) {
  return fmt::format("[AdInfo unit: {}, format: {}, network: {}, placement: {}, revenue: {}]", ad.adUnitId, ad.format,
                     ad.networkName, ad.placement, ToText(ad.revenue));
}

std::string ToText(const AdErrorInfo& error) {
  return fmt::format("[ErrorInfo code: {}, message: {}]", error.codeName, error.message);
}
