#include "sales/forms/TFrmRelComissaoContrato.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::sales {

TFrmRelComissaoContrato::TFrmRelComissaoContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmRelComissaoContrato"));
    setWindowTitle(QStringLiteral("Comissão Contrato"));
    auto* root = new QVBoxLayout(this);
    auto* g = new QGroupBox(QStringLiteral("Tipo Relatório"), this);
    auto* gl = new QVBoxLayout(g);
    rbAgrupado = new QRadioButton(QStringLiteral("Agrupado por vendedor"), g);
    rbNaoAgrupado = new QRadioButton(QStringLiteral("Não Agrupado"), g);
    rbAgrupado->setChecked(true);
    gl->addWidget(rbAgrupado);
    gl->addWidget(rbNaoAgrupado);
    root->addWidget(g);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    root->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool TFrmRelComissaoContrato::agrupado() const { return rbAgrupado->isChecked(); }

}  // namespace kv::sales
