#pragma once
// The host SDK as the module sees it: one object giving every host service. The module reaches
// the host only through the Host it is given; the Host outlives the module.

#include <memory>
#include <string>

#include "module/host/ActiveDataController.h"
#include "module/host/ActiveDialogUtil.h"
#include "module/host/CommonUtil.h"
#include "module/host/Config.h"
#include "module/host/DataAllRequest.h"
#include "module/host/GeneralUtils.h"
#include "module/host/HandlerUtil.h"
#include "module/host/HostViewFactory.h"
#include "module/host/ImageUtil.h"
#include "module/host/JsonUtilTools.h"
#include "module/host/LogReportUtil.h"
#include "module/host/Logger.h"
#include "module/host/ModuleLoadFileProxy.h"
#include "module/host/ReportUtil.h"
#include "module/host/TivoranCallBack.h"
#include "module/host/TivoranManager.h"
#include "module/host/TivoranPay.h"
#include "module/host/ViewGradientUtils.h"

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
