# Values a release build sets on the command line (-DPILLAR_...). The defaults are development
# values. They reach the code through one generated header and are never logged or shown.
set(PILLAR_STORE_URL "https://example.invalid/pillar" CACHE STRING "Store listing address")

# Ad mediation: the SDK key and one ad unit per format; the app-open ad unit of the mobile ads SDK.
set(PILLAR_AD_SDK_KEY "PillarDevSdkKey_30e8e3713041e5cc2bcc6bd341b4248b6d34ef1bcf72be24bd3d9c7c34cf2a22-devel"
    CACHE STRING "Ad mediation SDK key (86 letters, digits, '-' or '_')")
set(PILLAR_AD_UNIT_BANNER "12df53fea8b3adfa" CACHE STRING "Banner ad unit (16 lower-case hex digits)")
set(PILLAR_AD_UNIT_INTERSTITIAL "7ec8336709bf8a8d" CACHE STRING "Interstitial ad unit (16 lower-case hex digits)")
set(PILLAR_AD_UNIT_REWARD "f9b11ed03ce21394" CACHE STRING "Rewarded video ad unit (16 lower-case hex digits)")
set(PILLAR_AD_UNIT_MREC "2f0334293774f670" CACHE STRING "Medium rectangle ad unit (16 lower-case hex digits)")
set(PILLAR_APP_OPEN_AD_UNIT "ca-app-pub-0000000000000001/0000000001"
    CACHE STRING "App-open ad unit (ca-app-pub-, 16 digits, '/', 10 digits)")

# A value of the wrong form stops the configuration; the message names the setting, not its value.
function(pillar_check_setting name pattern what)
  if(NOT "${${name}}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name} must be ${what}")
  endif()
endfunction()
pillar_check_setting(PILLAR_STORE_URL "^https://[A-Za-z0-9._~:/?#@!$&()*+,;=%-]+$" "an https:// address (no spaces or quotes)")
pillar_check_setting(PILLAR_AD_SDK_KEY "^[A-Za-z0-9_-]+$" "86 letters, digits, '-' or '_'")
string(LENGTH "${PILLAR_AD_SDK_KEY}" _pillar_key_length)
if(NOT _pillar_key_length EQUAL 86)
  message(FATAL_ERROR "PILLAR_AD_SDK_KEY must be 86 letters, digits, '-' or '_'")
endif()
foreach(_unit BANNER INTERSTITIAL REWARD MREC)
  pillar_check_setting(PILLAR_AD_UNIT_${_unit} "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$"
                       "16 lower-case hexadecimal digits")
endforeach()
pillar_check_setting(PILLAR_APP_OPEN_AD_UNIT "^ca-app-pub-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]/[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$"
                     "ca-app-pub- followed by 16 digits, '/' and 10 digits")

configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
