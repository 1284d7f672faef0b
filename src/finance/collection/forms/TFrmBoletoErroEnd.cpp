#include "finance/collection/forms/TFrmBoletoErroEnd.h"

#include "finance/collection/RelBoletoEndereco.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TDadosUsuario.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance_collection {

TFrmBoletoErroEnd::TFrmBoletoErroEnd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmBoletoErroEnd"));
    setWindowTitle(QStringLiteral("Boletos"));
    resize(760, 360);
    auto* raiz = new QVBoxLayout(this);
    auto* aviso = new QLabel(
        QStringLiteral("Os títulos abaixo excederam o limite máximo de 40 caractéres para o campo endereço."),
        this);
    QFont f = aviso->font();
    f.setBold(true);
    aviso->setFont(f);
    raiz->addWidget(aviso);
    Grid = new QTableWidget(0, 4, this);
    Grid->setObjectName(QStringLiteral("DBGrid1"));
    Grid->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Razão"),
                                     QStringLiteral("Endereço Boleto"), QStringLiteral("Endereço Completo")});
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->hide();
    raiz->addWidget(Grid, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmBoletoErroEnd::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
}

void TFrmBoletoErroEnd::Carregar(const QList<EnderecoLongo>& entradas)
{
    memEndereco_ = entradas;
    Grid->setRowCount(int(entradas.size()));
    for (int i = 0; i < entradas.size(); ++i) {
        const EnderecoLongo& e = entradas[i];
        const QStringList valores{e.cl_reduzido, e.cl_razao, e.end_boleto, e.end_cadastro};
        for (int c = 0; c < 4; ++c)
            Grid->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    Grid->resizeColumnsToContents();
}

void TFrmBoletoErroEnd::BtnImprimirClick()
{
    if (memEndereco_.isEmpty())
        return;
    ui::TFrmQckrptPreview preview(RelBoletoEndereco::Documento(memEndereco_, users::dadosUsuario().Nome),
                                  this);
    ModalRunner::exec(preview);
}

}  // namespace kv::finance_collection
