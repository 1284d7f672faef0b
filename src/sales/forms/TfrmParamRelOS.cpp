/*
 * Lets the user pick the detailed or the summary report of one service order and opens it in a
 * preview. The caller sets CodigoOS before showing the dialog; showing it ticks the stored choice,
 * and printing stores the new one.
 */
#include "sales/forms/TfrmParamRelOS.h"

#include "sales/ServiceOrderReport.h"
#include "sales/forms/CommissionPreview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::sales {

TfrmParamRelOS::TfrmParamRelOS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmParamRelOS"));
    setWindowTitle(QStringLiteral("Impressão"));
    auto* root = new QVBoxLayout(this);
    auto* tipo = new QGroupBox(QStringLiteral(" Tipo de Relatório "), this);
    auto* tl = new QHBoxLayout(tipo);
    rbAnalitico = new QRadioButton(QStringLiteral("Analítico"), tipo);
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), tipo);
    rbAnalitico->setChecked(true);
    tl->addWidget(rbAnalitico);
    tl->addWidget(rbSintetico);
    root->addWidget(tipo);
    auto* bl = new QHBoxLayout;
    bl->addStretch();
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    bl->addWidget(btImprimir);
    bl->addWidget(btSair);
    root->addLayout(bl);
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
}

// The choice is read at each showing and not in the constructor, so a dialog shown again follows
// the last print. Any stored value but the summary one ticks "Analítico".
void TfrmParamRelOS::showEvent(QShowEvent* e)
{
    (ServiceOrderReport::tipoRel() == ServiceOrderReport::Sintetico ? rbSintetico : rbAnalitico)->setChecked(true);
    QDialog::showEvent(e);
}

void TfrmParamRelOS::imprimir()
{
    const int tipo = rbSintetico->isChecked() ? ServiceOrderReport::Sintetico : ServiceOrderReport::Analitico;
    // Stored before the report is built, so the choice is kept even if the report fails.
    ServiceOrderReport::gravarTipoRel(tipo);
    // Blank or non-numeric text gives key 0.
    const int codigo = CodigoOS.trimmed().toInt();
    mostrarRelatorioDeVendas(tipo == ServiceOrderReport::Sintetico ? ServiceOrderReport::sintetico(codigo)
                                                                   : ServiceOrderReport::analitico(codigo));
}

}  // namespace kv::sales
