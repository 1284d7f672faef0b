/*
 * Builds the foot shared by the report windows and returns its widgets, leaving the caller to
 * connect the two buttons, since no signal is connected here.
 */
#include "stock/forms/RodapeRelatorio.h"

#include "ui/forms/ReportPrinterBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

RodapeRelatorio novoRodapeRelatorio(QWidget* pai, QVBoxLayout* raiz)
{
    RodapeRelatorio r;
    r.impressora = new ui::ReportPrinterBox(true, pai, QStringLiteral("Propriedades"));
    raiz->addWidget(r.impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    r.imprimir = new QPushButton(QStringLiteral("&Imprimir"), pai);
    r.imprimir->setObjectName(QStringLiteral("BitBtnImprimir"));
    r.sair = new QPushButton(QStringLiteral("&Sair"), pai);
    r.sair->setObjectName(QStringLiteral("BitBtnSair"));
    for (QPushButton* b : {r.imprimir, r.sair}) {
        // In a dialog an auto-default button is pressed by Enter typed in a field, which would
        // print or leave by accident.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);
    return r;
}

}  // namespace kv::stock
