#include "users/TGeneralStatus.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/AppPaths.h"

#include <QTimer>

namespace kv::users {

TGeneralStatus::TGeneralStatus(QObject* parent)
    : QObject(parent), UsuarioRelatorio(QStringLiteral("<<Nenhum Usuário>>")),
      EmpresaRelatorio(QStringLiteral("<<Nenhuma Empresa Usuária>>")),
      TextoCaixaAberto(QStringLiteral("Caixa Aberto")), TextoCaixaFechado(QStringLiteral("Caixa Fechado"))
{
    timer_ = new QTimer(this);
    timer_->setInterval(kTimerInterval);
    connect(timer_, &QTimer::timeout, this, &TGeneralStatus::Timer1Timer);
    timer_->start();

    PathPrograma = executableFolder();
    PathDbFiles = PathPrograma + QStringLiteral("DbFiles/");
    PathDbFilesDados = PathDbFiles;
    Inicio = QDateTime::currentDateTime();

    LerConfiguracoes();
    Dados = configuracaoGlobal().dados;
    MesAno = configuracaoGlobal().mesAno;
}

void TGeneralStatus::Timer1Timer()
{
    ++Minutos;
}

TGeneralStatus& generalStatus()
{
    static TGeneralStatus* status = new TGeneralStatus;  // lives until the process ends
    return *status;
}

}  // namespace kv::users
