#pragma once

#include <QColor>
#include <QDialog>

#include "purchasing/ConsultaRequisicoes.h"

namespace kv::purchasing {

// The colours of the portfolio's item rows, and the stronger ones of the
// selected row.
QColor CorDaLinha(CorItemRequisicao cor, bool selecionada);

// "Legenda": what each colour of the portfolio's item rows means. Esc closes it.
class TfrmLegendaRequisicao : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLegendaRequisicao(QWidget* parent = nullptr);
};

}  // namespace kv::purchasing
