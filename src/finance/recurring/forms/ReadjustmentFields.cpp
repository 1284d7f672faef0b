/*
 * Builds the month, year, percentage and rounding widgets that readjustment windows share, and
 * turns their state into a ContractReadjustment request. montar has to run first, because it
 * creates the widgets that pedido then reads without a null test. The percentage text is judged
 * and parsed by ContractReadjustment, and just when its box is checked.
 */
#include "finance/recurring/forms/ReadjustmentFields.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "finance/recurring/RecurringRuleError.h"
#include "finance/recurring/forms/DateEdits.h"
#include "db/Field.h"
#include "ui/forms/NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace kv::finance::recurring {

int ReadjustmentFields::montar(QWidget* pai, QGridLayout* grade, int linha, const QString& rotuloPercentual)
{
    const QDate hoje = dataDoServidor();
    CbMesBase = ui::namedWidget<QComboBox>(pai, "CbMesBase");
    for (int m = 1; m <= 12; ++m)
        CbMesBase->addItem(NomeDoMes(m));
    // Months go in from January, so a combo index is the month number less one: in March, month 3
    // selects index 2, and pedido adds the 1 back.
    CbMesBase->setCurrentIndex(hoje.month() - 1);
    SpAnoBase = ui::namedWidget<QSpinBox>(pai, "SpAnoBase");
    SpAnoBase->setRange(2003, 3000);
    SpAnoBase->setValue(hoje.year());
    grade->addWidget(new QLabel(QString::fromUtf8("Mês Base:"), pai), linha, 0);
    grade->addWidget(CbMesBase, linha, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Ano Base:"), pai), linha, 3);
    // The last widget of a row carries the increment: starting at row 0, the widgets fill rows 0
    // to 2 and 3 is returned.
    grade->addWidget(SpAnoBase, linha++, 4);
    CkPercentual = ui::namedCheckBox(pai, "CkPercentual", rotuloPercentual);
    EdPercentual = ui::namedWidget<QLineEdit>(pai, "EdPercentual");
    EdPercentual->setMaximumWidth(90);
    // toggled fires on a change alone, so the starting state has to be set by hand.
    EdPercentual->setEnabled(false);
    QObject::connect(CkPercentual, &QCheckBox::toggled, EdPercentual, &QWidget::setEnabled);
    CkArredondar = ui::namedCheckBox(pai, "CkArredondar", QStringLiteral("Arredondar Valor"));
    grade->addWidget(CkPercentual, linha, 0, 1, 3);
    grade->addWidget(EdPercentual, linha++, 3);
    grade->addWidget(CkArredondar, linha++, 0, 1, 3);
    return linha;
}

ContractReadjustment::Pedido ReadjustmentFields::pedido(const QString& clienteInicial,
                                                         const QString& clienteFinal) const
{
    ContractReadjustment::Pedido p;
    p.mes = CbMesBase->currentIndex() + 1;
    p.ano = SpAnoBase->value();
    p.clienteInicial = clienteInicial;
    p.clienteFinal = clienteFinal;
    if (CkPercentual->isChecked()) {
        // The caption goes into the refusal text, so the mnemonic's ampersand is stripped first.
        const QString recusa = ContractReadjustment::recusaPercentual(
            QString(CkPercentual->text()).remove(QLatin1Char('&')), EdPercentual->text());
        if (!recusa.isEmpty())
            throw RecurringRuleError(recusa);
        p.percentual = ContractReadjustment::lerPercentual(EdPercentual->text());
    }
    p.arredondar = CkArredondar->isChecked();
    return p;
}

}  // namespace kv::finance::recurring
