#pragma once
// The host SDK as the module sees it: one object giving every host service. The module reaches
// the host only through the Host it is given; the Host outlives the module.

#include <memory>
#include <string>

#include "hostapi/ActiveDataController.h"
#include "hostapi/ActiveDialogUtil.h"
#include "hostapi/CommonUtil.h"
#include "hostapi/Config.h"
#include "hostapi/DataAllRequest.h"
#include "hostapi/GeneralUtils.h"
#include "hostapi/HandlerUtil.h"
#include "hostapi/HostViewFactory.h"
#include "hostapi/ImageUtil.h"
#include "hostapi/JsonUtilTools.h"
#include "hostapi/LogReportUtil.h"
#include "hostapi/Logger.h"
#include "hostapi/ModuleLoadFileProxy.h"
#include "hostapi/ReportUtil.h"
#include "hostapi/TivoranCallBack.h"
#include "hostapi/TivoranManager.h"
#include "hostapi/TivoranPay.h"
#include "hostapi/ViewGradientUtils.h"

namespace opsui::host {

class Host {
public:
    virtual ~Host() = default;

    // Singletons and class-level services: the same object on every call.
    virtual ActiveDataController& activeDataController() = 0;
    virtual DataAllRequest& dataAllRequest() = 0;
    virtual TivoranManager& tivoranManager() = 0;
    virtual TivoranCallBack& tivoranCallBack() = 0;
    virtual TivoranPay& tivoranPay() = 0;
    virtual ModuleLoadFileProxy& moduleLoadFileProxy() = 0;
    virtual ActiveDialogUtil& activeDialogUtil() = 0;
    virtual ReportUtil& reportUtil() = 0;
    virtual LogReportUtil& logReportUtil() = 0;
    virtual Logger& logger() = 0;
    virtual GeneralUtils& generalUtils() = 0;
    virtual ImageUtil& imageUtil() = 0;
    virtual ViewGradientUtils& viewGradientUtils() = 0;
    virtual JsonUtilTools& jsonUtilTools() = 0;
    virtual CommonUtil& commonUtil() = 0;
    virtual Config& config() = 0;
    virtual HostViewFactory& views() = 0;

    /// A handler bound to the module function `functionName`; the module keeps it.
    virtual std::shared_ptr<HandlerUtil> makeHandlerUtil(const std::string& functionName) = 0;
};

}  // namespace opsui::host
