#include "finance/bank/forms/TFrmRelContaCorrente.h"

#include "ui/forms/CampoPesquisa.h"

#include "common/ConfiguracaoGlobal.h"
#include "finance/bank/forms/BankAccountPanel.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/PrinterGroup.h"
#include "platform/ConversionError.h"
#include "registries/ReportLogo.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TGeneralStatus.h"

#include <QCheckBox>
#include <utility>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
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
    SpTipo = new QToolButton(this);
    SpTipo->setText(QStringLiteral("Pesquisar"));
    SpTipo->setToolTip(QStringLiteral("Localizar tipo (F2)"));
    tipo->addWidget(SpTipo);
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
    impressora = new PrinterGroup(this);
    CBPreview = impressora->CBPreview;
    CBImpArq = impressora->CBImpArq;
    raiz->addWidget(impressora);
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
    const std::pair<QObject*, const char*> nomes[] = {
        {EditTipo, "EditTipo"}, {SpTipo, "SpTipo"},   {LbTipo, "LbTipo"},
        {MaDataI, "MaDataI"},   {MaDataF, "MaDataF"}, {BitBtnImprimir, "BitBtnImprimir"},
        {BitBtnSair, "BitBtnSair"}};
    for (const auto& [objeto, nome] : nomes)
        objeto->setObjectName(QString::fromLatin1(nome));

    connect(conta->MaContaCorrente, &QLineEdit::editingFinished, this,
            &TFrmRelContaCorrente::MaContaCorrenteExit);
    connect(conta->SpConta, &QAbstractButton::clicked, this, &TFrmRelContaCorrente::SpContaClick);
    connect(EditTipo, &QLineEdit::editingFinished, this, &TFrmRelContaCorrente::EditTipoExit);
    connect(SpTipo, &QToolButton::clicked, this, &TFrmRelContaCorrente::SpTipoClick);
    connect(BitBtnImprimir, &QPushButton::clicked, this, &TFrmRelContaCorrente::BitBtnImprimirClick);
    connect(BitBtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(conta->MaContaCorrente, [this](QKeyEvent& k) { return MaContaCorrenteKeyDown(k); });
    teclas->on(EditTipo, [this](QKeyEvent& k) { return EditTipoKeyDown(k); });
    // Enter moves to the next field.
    ui::enterAvancaCampo(this);
}

void TFrmRelContaCorrente::SpContaClick()
{
    if (auto c = conta->pesquisar())
        conta_ = c;
}

bool TFrmRelContaCorrente::MaContaCorrenteKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

bool TFrmRelContaCorrente::EditTipoKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpTipoClick(); });
}

void TFrmRelContaCorrente::SpTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoGlobal().codigo, QStringLiteral("S"),
                     registro);
    // The search hands back the type's key (followed by its company).
    const auto escolhido =
        SettledPayablesListing::tipoPorRegistro(registro.section(QLatin1Char(' '), 0, 0).toInt());
    if (!escolhido)
        return;
    EditTipo->setText(escolhido->codigo);
    EditTipoExit();
}

void TFrmRelContaCorrente::CBPreviewClick()
{
    impressora->CBPreviewClick();
}

void TFrmRelContaCorrente::CBImpArqClick()
{
    impressora->CBImpArqClick();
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
    c.logo = registries::ReportLogo::carregar();
    return SettledPayablesListing::relatorio(linhas, c);
}

void TFrmRelContaCorrente::BitBtnImprimirClick()
{
    const auto doc = documento();
    if (!doc)
        return;
    impressora->entregar(*doc, this);
}

}  // namespace kv::finance::bank
