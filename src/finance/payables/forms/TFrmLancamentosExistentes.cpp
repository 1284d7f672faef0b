#include "finance/payables/forms/TFrmLancamentosExistentes.h"

#include "platform/gui/ModalRunner.h"
#include "ui/NumberMask.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

TFrmLancamentosExistentes::TFrmLancamentosExistentes(const QList<ExistingTitle>& titulos, QWidget* parent)
    : QDialog(parent), titulos_(titulos)
{
    setObjectName(QStringLiteral("FrmLancamentosExistentes"));
    setWindowTitle(QString::fromUtf8("Lançamento já existente"));
    auto* raiz = new QVBoxLayout(this);
    lbTitulo = new QLabel(PayableTitleSave::tituloDuplicados(int(titulos.size())), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbTitulo->setWordWrap(true);
    raiz->addWidget(lbTitulo);
    auto* campos = new QFormLayout;
    auto rotulo = [&](const char* nome, const char* texto) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        campos->addRow(QString::fromUtf8(texto), l);
        return l;
    };
    lbFornecedor = rotulo("lbFornecedor", "Fornecedor:");
    lbDocumento = rotulo("lbDocumento", "Documento:");
    lbEmissao = rotulo("lbEmissao", "Data de Emissão:");
    lbVencimento = rotulo("lbVencimento", "Data de Vencimento:");
    lbLancamento = rotulo("lbLancamento", "Lançamento:");
    raiz->addLayout(campos);
    auto* navegador = new QHBoxLayout;
    btnAnterior = new QToolButton(this);
    btnAnterior->setObjectName(QStringLiteral("btnAnterior"));
    btnAnterior->setText(QStringLiteral("<"));
    btnAnterior->setToolTip(QStringLiteral("Registro anterior"));
    btnProximo = new QToolButton(this);
    btnProximo->setObjectName(QStringLiteral("btnProximo"));
    btnProximo->setText(QStringLiteral(">"));
    btnProximo->setToolTip(QString::fromUtf8("Próximo registro"));
    navegador->addWidget(btnAnterior);
    navegador->addWidget(btnProximo);
    navegador->addStretch();
    raiz->addLayout(navegador);
    raiz->addWidget(new QLabel(QStringLiteral("Despesas"), this));
    gridItens = new QTableWidget(0, 3, this);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    gridItens->setHorizontalHeaderLabels({QStringLiteral("Despesa"), QString::fromUtf8("Descrição"), QStringLiteral("Total")});
    gridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gridItens->verticalHeader()->setVisible(false);
    gridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(gridItens);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnEditar = new QPushButton(QStringLiteral("Editar"), this);
    btnEditar->setObjectName(QStringLiteral("btnEditar"));
    btnContinuar = new QPushButton(QStringLiteral("Continuar"), this);
    btnContinuar->setObjectName(QStringLiteral("btnContinuar"));
    for (QPushButton* b : {btnCancelar, btnEditar, btnContinuar})
        botoes->addWidget(b);
    raiz->addLayout(botoes);
    btnCancelar->setDefault(true);
    btnCancelar->setFocus();
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        escolha_ = Cancelar;
        reject();
    });
    connect(btnEditar, &QPushButton::clicked, this, [this] {
        escolha_ = Editar;
        accept();
    });
    connect(btnContinuar, &QPushButton::clicked, this, [this] {
        escolha_ = Continuar;
        accept();
    });
    connect(btnAnterior, &QToolButton::clicked, this, [this] { irPara(atual_ - 1); });
    connect(btnProximo, &QToolButton::clicked, this, [this] { irPara(atual_ + 1); });
    resize(560, 420);
    irPara(0);
}

void TFrmLancamentosExistentes::irPara(int indice)
{
    if (titulos_.isEmpty())
        return;
    atual_ = std::clamp(indice, 0, int(titulos_.size()) - 1);
    const ExistingTitle& t = titulos_[atual_];
    lbFornecedor->setText(t.razao);
    lbDocumento->setText(t.duplicata);
    lbEmissao->setText(t.emissao.toString(QStringLiteral("dd/MM/yyyy")));
    lbVencimento->setText(t.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    lbLancamento->setText(QString::number(t.registro));
    btnAnterior->setEnabled(atual_ > 0);
    btnProximo->setEnabled(atual_ + 1 < titulos_.size());
    gridItens->setRowCount(0);
    for (const ExistingTitleLine& linha : PayableTitleSave::linhasDoLancamento(t.registro)) {
        const int r = gridItens->rowCount();
        gridItens->insertRow(r);
        gridItens->setItem(r, 0,
                           new QTableWidgetItem(linha.despesa.left(3) + QLatin1Char('.') + linha.despesa.mid(3)));
        gridItens->setItem(r, 1, new QTableWidgetItem(linha.descricao));
        auto* total = new QTableWidgetItem(ui::formatNumber(linha.valor, QStringLiteral("#,0.00")));
        total->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridItens->setItem(r, 2, total);
    }
}

int TFrmLancamentosExistentes::registroAtual() const
{
    return titulos_.isEmpty() ? 0 : titulos_[atual_].registro;
}

TFrmLancamentosExistentes::Escolha TFrmLancamentosExistentes::mostrar()
{
    escolha_ = Cancelar;
    ModalRunner::exec(*this);
    return escolha_;
}

}  // namespace kv::finance::payables
