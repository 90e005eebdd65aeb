/*
 * Defines the static fields that the StaticHelper functions share and registers them for reset at
 * shutdown. A new field needs a definition here and a place in the kReset list.
 */
#include "engine/core/global.h"
#include "game/model/static_helper.h"

namespace yx {

bool StaticHelper::isShowLog = true;
bool StaticHelper::isEmptyPackage = false;
bool StaticHelper::isGM = false;
bool StaticHelper::isNoAds = false;
bool StaticHelper::isOpenRealNameAuth = false;
bool StaticHelper::IsOpenExchangeCode = false;
bool StaticHelper::isBlock = false;
// Read as a pair with the field below, which holds the local clock at the moment this stamp
// arrived.
int StaticHelper::serverTimeStamp = 0;
int StaticHelper::realtimeSinceGetServerTime = 0;
std::string StaticHelper::uid;
float StaticHelper::fADMasterSpeedPracticeUP = 1;
std::shared_ptr<Config> StaticHelper::configExcel;
std::shared_ptr<web::GameSettingData> StaticHelper::gameSettingData;
std::shared_ptr<web::GetAllNewVersionInfoResponse> StaticHelper::versionInfoServer;
// While this is null, battles run as usual and report nothing.
std::shared_ptr<IBattleAnalytics> StaticHelper::battleAnalytics;
bool StaticHelper::IsGenerateFriaring = false;
FriarList StaticHelper::listNewFriar;
std::vector<std::string> StaticHelper::listThirdName;
// This list and the map below point at rows owned by the XianMen table, so they must be rebuilt if
// that table is replaced.
std::vector<const XianMenDefine*> StaticHelper::XianMenDefines;
std::map<int, const XianMenDefine*> StaticHelper::_XianMenByID;

namespace {

using Helper = StaticHelper;
// Stands after the fields because dynamic initialisation within one source file follows the order
// of definition.
const ResetAtShutdown kReset(Helper::isShowLog, Helper::isEmptyPackage, Helper::isGM, Helper::isNoAds,
                             Helper::isOpenRealNameAuth, Helper::IsOpenExchangeCode, Helper::isBlock,
                             Helper::serverTimeStamp, Helper::realtimeSinceGetServerTime, Helper::uid,
                             Helper::fADMasterSpeedPracticeUP, Helper::configExcel, Helper::gameSettingData,
                             Helper::versionInfoServer, Helper::battleAnalytics, Helper::IsGenerateFriaring,
                             Helper::listNewFriar, Helper::listThirdName, Helper::XianMenDefines, Helper::_XianMenByID);

}  // namespace
}  // namespace yx
