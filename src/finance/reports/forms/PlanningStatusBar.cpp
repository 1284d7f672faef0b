/*
 * Shows a gauge and a progress text for a long job run on the GUI thread: iniciar() sets the
 * range, avancar() moves both, terminar() hides and clears them.
 */
#include "finance/reports/forms/PlanningStatusBar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace kv::finance::reports {

PlanningStatusBar::PlanningStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    gauge = new QProgressBar(this);
    gauge->setObjectName(QStringLiteral("Gauge1"));
    gauge->setMaximumWidth(160);
    gauge->setTextVisible(false);
    texto = new QLabel(this);
    texto->setObjectName(QStringLiteral("StatusTexto"));
    addWidget(gauge);
    addWidget(texto, 1);
    gauge->hide();
}

void PlanningStatusBar::iniciar(int maximo)
{
    texto->setText(QStringLiteral("Aguarde Processando..."));
    // A range of 0 to 0 would turn the gauge into Qt's busy animation, so a maximum of 0 becomes
    // 1.
    gauge->setRange(0, maximo > 0 ? maximo : 1);
    gauge->setValue(0);
    gauge->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PlanningStatusBar::avancar(int feitos, int total)
{
    texto->setText(QStringLiteral("Aguarde Processando... %1/%2").arg(feitos).arg(total));
    gauge->setValue(feitos);
    // Repaints while the caller keeps the thread; clicks and keys are held back.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PlanningStatusBar::terminar()
{
    gauge->hide();
    gauge->reset();
    texto->clear();
}

}  // namespace kv::finance::reports
