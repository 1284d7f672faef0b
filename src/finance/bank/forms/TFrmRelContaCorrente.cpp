#include "finance/bank/forms/TFrmRelContaCorrente.h"

#include "finance/bank/forms/BankAccountPanel.h"
#include "platform/ConversionError.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TGeneralStatus.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

TFrmRelContaCorrente::TFrmRelContaCorrente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRelContaCorrente"));
    setWindowTitle(QStringLiteral("Listagem de lançamentos"));
    auto* raiz = new QVBoxLayout(this);
    auto* grupoConta = new QGroupBox(QStringLiteral("Conta"), this);
    auto* lc = new QVBoxLayout(grupoConta);
    conta = new BankAccountPanel(grupoConta);
    lc->addWidget(conta);
    raiz->addWidget(grupoConta);

    auto* tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo"), this));
    EditTipo = new QLineEdit(this);
    EditTipo->setMaxLength(4);
    EditTipo->setMaximumWidth(70);
    EditTipo->setToolTip(QStringLiteral("Localizar tipo (F2)"));
    tipo->addWidget(EditTipo);
    LbTipo = new QLabel(this);
    tipo->addWidget(LbTipo, 1);
    raiz->addLayout(tipo);

    auto* datas = new QGroupBox(QStringLiteral("Data da Movimentação"), this);
    auto* ld = new QHBoxLayout(datas);
    const QDate hoje = QDate::currentDate();
    MaDataI = new QDateEdit(QDate(hoje.year(), hoje.month(), 1), datas);
    MaDataF = new QDateEdit(hoje, datas);
    for (QDateEdit* e : {MaDataI, MaDataF}) {
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
    }
    ld->addWidget(new QLabel(QStringLiteral("Inicial"), datas));
    ld->addWidget(MaDataI);
    ld->addWidget(new QLabel(QStringLiteral("Final"), datas));
    ld->addWidget(MaDataF);
    raiz->addWidget(datas);
    CBPreview = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    CBPreview->setChecked(true);
    raiz->addWidget(CBPreview);
    raiz->addWidget(
        new QLabel(QStringLiteral("Este é um relatório extraído dos lançamentos da movimentação de "
                                  "contas a pagar e receber."),
                   this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    connect(conta->MaContaCorrente, &QLineEdit::editingFinished, this,
            &TFrmRelContaCorrente::MaContaCorrenteExit);
    connect(conta->SpConta, &QAbstractButton::clicked, this, [this] { conta_ = conta->pesquisar(); });
    connect(EditTipo, &QLineEdit::editingFinished, this, &TFrmRelContaCorrente::EditTipoExit);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelContaCorrente::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmRelContaCorrente::MaContaCorrenteExit()
{
    conta_ = conta->procurar();
}

void TFrmRelContaCorrente::EditTipoExit()
{
    std::optional<SettledPayablesListing::TipoTitulo> t;
    try {
        t = SettledPayablesListing::tipo(EditTipo->text());
    } catch (const ConversionError& e) {
        ExibirMensagem(1, QString::fromUtf8(e.what()), QStringLiteral("KvMarlo"), EditTipo);
        return;
    }
    EditTipo->setText(t ? t->codigo : QString());
    LbTipo->setText(t ? t->descricao : QString());
}

SettledPayablesListing::Pedido TFrmRelContaCorrente::pedido() const
{
    return {conta->MaContaCorrente->text().trimmed(), EditTipo->text().trimmed(), MaDataI->date(),
            MaDataF->date()};
}

std::optional<ui::ReportDocument> TFrmRelContaCorrente::documento()
{
    const QList<SettledPayablesListing::Linha> linhas = SettledPayablesListing::linhas(pedido());
    if (linhas.isEmpty()) {
        ExibirMensagem(0, QStringLiteral("Não há dados para serem impressos."), QStringLiteral("KvMarlo"),
                       nullptr);
        return std::nullopt;
    }
    SettledPayablesListing::Cabecalho c;
    c.periodoInicial = MaDataI->text();
    c.periodoFinal = MaDataF->text();
    if (conta_)
        c.conta = conta_->conta + QStringLiteral(" - ") + conta_->bancoNome;
    c.tipo = LbTipo->text();
    c.usuario = users::generalStatus().UsuarioRelatorio;
    return SettledPayablesListing::relatorio(linhas, c);
}

void TFrmRelContaCorrente::BitBtnImprimirClick()
{
    const auto doc = documento();
    if (!doc)
        return;
    if (CBPreview->isChecked())
        ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
    else
        ui::TFrmQckrptPreview(*doc).imprimir();
}

}  // namespace kv::finance::bank
