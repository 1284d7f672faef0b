#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class QTimer;

namespace kv::users {

// The general status of the running program: what the suite's report headers
// print (user and company) and the company last chosen in the company picker.
// Building it loads the workstation settings (LerConfiguracoes), which creates
// the missing registry keys, so it must exist before anything reads them.
class TGeneralStatus : public QObject {
    Q_OBJECT
public:
    // Needs the application object (its timer runs on the UI thread).
    explicit TGeneralStatus(QObject* parent = nullptr);

    // User name printed in the report headers.
    QString UsuarioRelatorio;
    // Company text printed by the billing report's header.
    QString EmpresaRelatorio;
    // Numeric code of the company last chosen in the company picker.
    qint32 CodigoEmpresa = 0;

    // For the module's own use.
    QString PathPrograma;      // the executable's folder, with its separator
    QString PathDbFiles;       // PathPrograma + "DbFiles/"
    QString PathDbFilesDados;  // the same again
    QDateTime Inicio;          // when the object was built
    int Minutos = 0;           // minutes since then, counted by the timer
    QString TextoCaixaAberto;
    QString TextoCaixaFechado;
    QString Dados;   // the settings' data folder
    int MesAno = 0;  // the settings' working month (month * 10000 + year)

    // Interval of the minute counter.
    static constexpr int kTimerInterval = 60000;
    QTimer* timer() const { return timer_; }

private slots:
    void Timer1Timer();

private:
    QTimer* timer_ = nullptr;
};

// The process's general status, built on first use (after the application object).
TGeneralStatus& generalStatus();

}  // namespace kv::users
