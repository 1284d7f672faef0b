#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

namespace kv::finance::reports {

// The planning windows' status bar: a gauge over its first panel and the
// progress text ("Aguarde Processando... 3/12") in the second, both shown
// only while a print gathers its months.
class PlanningStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PlanningStatusBar(QWidget* parent = nullptr);

    QProgressBar* gauge;
    QLabel* texto;

    // "Aguarde Processando..." and the gauge shown with that maximum.
    void iniciar(int maximo);
    // Month `feitos` of `total` gathered.
    void avancar(int feitos, int total);
    // Gauge hidden and reset, text cleared.
    void terminar();
};

}  // namespace kv::finance::reports
