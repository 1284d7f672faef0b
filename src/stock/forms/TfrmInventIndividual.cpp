/*
 * Reads the balance and average cost of one product, takes a counted quantity and a new cost, and
 * posts the two pairs together. The company, division and date have to be in place before the
 * product, since edtCodProdutoExit reads the stock with them and stores the result in
 * registroProduto_, ultimoMovimento_, saldoAtual_ and custoAtual_. The exit handlers of the new
 * values compare against those members and switch BtnGravar. BtnGravarClick then builds a
 * PedidoIndividual from the members and the header fields and hands it to
 * GravarInventarioIndividual.
 */
#include "stock/forms/TfrmInventIndividual.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "registries/TCampo.h"
#include "stock/CadastrosMovimentacao.h"
#include "stock/Inventario.h"
#include "stock/TdmEstoque.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::stock {

namespace {

// Masks for display only: three decimals for quantities and two for costs. The current figures are
// posted from saldoAtual_ and custoAtual_, not from the formatted text.
const QString kQuantidade = QStringLiteral("#,###,##0.000");
const QString kCusto = QStringLiteral("#,###,##0.00");

}  // namespace

TfrmInventIndividual::TfrmInventIndividual(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInventIndividual"));
    setWindowTitle(QStringLiteral("Lançamento de Inventário"));
    resize(760, 400);
    campoProduto_ = registries::TCampo().NomeCampo();
    // Without a configured product field, products are looked up by PR_CODIGO.
    if (campoProduto_.isEmpty())
        campoProduto_ = QStringLiteral("PR_CODIGO");
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // The search callbacks use edtCodEmp and its siblings, which are assigned further down. That
    // works because a callback runs only once the user starts a search, after the constructor has
    // finished.
    empresa_ = novoCampoCodigo(this, g, 0, QStringLiteral("Empresa"), QStringLiteral("edtCodEmp"), 4, [this] {
        QString c, r;
        ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), c, r);
        edtCodEmp->setText(c.trimmed());
        // setText does not emit editingFinished, so the exit handler is called by hand; without it
        // the found code would stay unchecked and unnamed. The other searches do the same.
        edtCodEmpExit();
    });
    divisao_ =
        novoCampoCodigo(this, g, 1, QStringLiteral("Divisão"), QStringLiteral("edtCodDivisao"), 10, [this] {
            QString c, r;
            ui::PesquisaDivisao(QString(), c, r);
            edtCodDivisao->setText(c.trimmed());
            edtCodDivisaoExit();
        });
    inventario_ =
        novoCampoCodigo(this, g, 2, QStringLiteral("Inventário"), QStringLiteral("edtCodInvent"), 10, [this] {
            QString c, r;
            ui::PesquisaTipoMovimentoInventario(QStringLiteral("TfrmEstoque_Mov_Tipo"), c, r);
            edtCodInvent->setText(c.trimmed());
            edtCodInventExit();
        });
    g->addWidget(new QLabel(QStringLiteral("Data Inventário"), this), 3, 0);
    MaDataI = novoCampoData(this, QStringLiteral("MaDataI"));
    g->addWidget(MaDataI, 3, 1);
    auto* gravacao = new QHBoxLayout;
    gravacao->addWidget(new QLabel(QStringLiteral("Data de Gravação do Movimento de Inventário"), this));
    MaDataM = novoCampoData(this, QStringLiteral("MaDataM"));
    // Not open to typing: MaDataIExit derives this date from the inventory date.
    MaDataM->setEnabled(false);
    gravacao->addWidget(MaDataM);
    gravacao->addStretch();
    g->addLayout(gravacao, 3, 2);
    produto_ =
        novoCampoCodigo(this, g, 4, QStringLiteral("Produto"), QStringLiteral("edtCodProduto"), 10, [this] {
            QString c, r;
            ui::PesquisaProduto(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"),
                                configuracaoGlobal().codigo, QString(), r);
            edtCodProduto->setText(c.trimmed());
            edtCodProdutoExit();
        });
    edtCodEmp = empresa_.edit;
    edtCodDivisao = divisao_.edit;
    edtCodProduto = produto_.edit;
    edtCodInvent = inventario_.edit;
    ui::setUpperCase(edtCodProduto);
    ui::setUpperCase(edtCodInvent);
    // Builds one caption and value pair in the grid. It captures by reference, so it must not
    // outlive the constructor.
    const auto valor = [&](int linha, int coluna, const QString& rotulo, const char* nome, bool leitura) {
        g->addWidget(new QLabel(rotulo, this), linha, coluna);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(leitura);
        e->setMaximumWidth(140);
        g->addWidget(e, linha, coluna + 1, Qt::AlignLeft);
        return e;
    };
    edtSaldoAtual = valor(5, 0, QStringLiteral("Saldo Atual"), "edtSaldoAtual", true);
    edtCustoAtual = valor(6, 0, QStringLiteral("Custo Atual"), "edtCustoAtual", true);
    edtNovoSaldo = valor(7, 0, QStringLiteral("Novo Saldo"), "edtNovoSaldo", false);
    edtNovoCusto = valor(8, 0, QStringLiteral("Novo Custo"), "edtNovoCusto", false);
    edtAjuste = valor(9, 0, QStringLiteral("Ajuste Gerado"), "edtAjuste", true);
    edtCustoTotal = valor(10, 0, QStringLiteral("Custo Total"), "edtCustoTotal", true);
    g->setColumnStretch(2, 1);
    raiz->addLayout(g);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    // Stays off until an exit handler has accepted a new value.
    BtnGravar->setEnabled(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    for (QPushButton* b : {BtnGravar, BtnSair}) {
        // In a QDialog, Enter would otherwise press an auto-default button while the user is still
        // in a field.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(edtCodEmp, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtCodEmpExit);
    connect(edtCodDivisao, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtCodDivisaoExit);
    connect(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtCodProdutoExit);
    connect(edtCodInvent, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtCodInventExit);
    connect(MaDataI, &QLineEdit::editingFinished, this, &TfrmInventIndividual::MaDataIExit);
    connect(edtNovoSaldo, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtNovoSaldoExit);
    connect(edtNovoCusto, &QLineEdit::editingFinished, this, &TfrmInventIndividual::edtNovoCustoExit);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmInventIndividual::BtnGravarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    ui::enterAvancaCampo(this);
}

// Done while the object is still whole. The child fields are destroyed later, in the base
// destructor, and a field losing focus then must not reach a slot of this class.
TfrmInventIndividual::~TfrmInventIndividual()
{
    ui::detachChildSignals(this);
}

void TfrmInventIndividual::edtCodEmpExit()
{
    protegido([this] { sairEmpresa(empresa_); });
}

void TfrmInventIndividual::edtCodDivisaoExit()
{
    protegido([this] { sairDivisao(divisao_); });
}

// Only a type whose letter is "I" is accepted; an unknown code and a type of another letter get
// the same message, and focus returns to the field. A blank field just clears the name, without a
// message.
void TfrmInventIndividual::edtCodInventExit()
{
    if (edtCodInvent->text().trimmed().isEmpty()) {
        inventario_.nome->clear();
        return;
    }
    protegido([this] {
        const auto tipo = LerTipoMovimento(edtCodInvent->text());
        if (!tipo || tipo->EMT_TIPO != QLatin1String("I")) {
            edtCodInvent->clear();
            inventario_.nome->clear();
            MessageService::information(PegarNomeModulo(), QStringLiteral("Tipo de movimentação inválida!"));
            edtCodInvent->setFocus();
            return;
        }
        inventario_.nome->setText(tipo->EMT_DESCRICAO);
    });
}

// An invalid inventory date passes an empty QDate to the posting date field, so no date from an
// earlier entry is left there.
void TfrmInventIndividual::MaDataIExit()
{
    const QDate data = dataDigitada(MaDataI);
    mostrarData(MaDataM, data.isValid() ? DataGravacaoInventario(data) : QDate());
}

// Loads the stock position that the count will be compared with. The product number is zeroed
// first and set only when the product is found and company and division are filled in; until then
// exigirProduto and BtnGravarClick turn the user back.
void TfrmInventIndividual::edtCodProdutoExit()
{
    registroProduto_ = 0;
    if (edtCodProduto->text().trimmed().isEmpty()) {
        produto_.nome->clear();
        return;
    }
    protegido([this] {
        const auto p = LerProduto(campoProduto_, edtCodProduto->text());
        if (!p) {
            edtCodProduto->clear();
            produto_.nome->clear();
            MessageService::information(PegarNomeModulo(), QStringLiteral("Código não encontrado!"));
            return;
        }
        produto_.nome->setText(p->PR_DESCRICAO);
        if (!exigir(edtCodEmp, QStringLiteral("Favor selecionar empresa")) ||
            !exigir(edtCodDivisao, QStringLiteral("Favor selecionar divisão")))
            return;
        registroProduto_ = p->PR_REGISTRO;
        // Refreshes MaDataM from the inventory date before it is read on the next line, because
        // all stock figures below are taken as of that posting date.
        MaDataIExit();
        const QDate gravacao = dataDigitada(MaDataM);
        const QString empresa = edtCodEmp->text().trimmed();
        const int divisao = edtCodDivisao->text().trimmed().toInt();
        const TdmEstoque estoque;
        // Must come before the cost query, which takes this movement number. It is also kept for
        // the posting, so that the request carries the number that belongs to these figures.
        ultimoMovimento_ = TdmEstoque::UltimoMovimentoAte(gravacao);
        saldoAtual_ = estoque.ObterSaldo(empresa, divisao, registroProduto_, gravacao);
        custoAtual_ =
            estoque.UltimoCustoMedio(empresa, divisao, registroProduto_, ultimoMovimento_, gravacao);
        edtSaldoAtual->setText(ui::formatNumber(saldoAtual_, kQuantidade));
        edtCustoAtual->setText(ui::formatNumber(custoAtual_, kCusto));
        // Value of the present stock, for example 10 units at 2.50 give 25.00. edtNovoCustoExit
        // later replaces it with the value of the count.
        edtCustoTotal->setText(ui::formatNumber(saldoAtual_ * custoAtual_, kCusto));
    });
}

// An unreadable text is cleared and BtnGravar switched off, so a caller that receives nothing can
// simply return.
std::optional<Decimal> TfrmInventIndividual::valorDigitado(QLineEdit* campo)
{
    try {
        return TextoParaValor(campo->text().trimmed());
    } catch (const ConversionError&) {
        MessageService::information(PegarNomeModulo(), QStringLiteral("Valor Inválido."));
        BtnGravar->setEnabled(false);
        campo->clear();
        return std::nullopt;
    }
}

// Without a product there is no balance to compare with, so the value just typed is dropped and
// focus moves to the product code.
bool TfrmInventIndividual::exigirProduto(QLineEdit* campo)
{
    if (registroProduto_ != 0)
        return true;
    MessageService::information(PegarNomeModulo(), QStringLiteral("Favor selecionar produto!"));
    campo->clear();
    BtnGravar->setEnabled(false);
    edtCodProduto->setFocus();
    return false;
}

// Turns BtnGravar on first and lets each refusal turn it off again: a blank field here, a missing
// product in exigirProduto, an unreadable number in valorDigitado. The new cost may still be blank
// at this point; BtnGravarClick refuses that case.
void TfrmInventIndividual::edtNovoSaldoExit()
{
    BtnGravar->setEnabled(true);
    edtAjuste->clear();
    if (edtNovoSaldo->text().trimmed().isEmpty()) {
        BtnGravar->setEnabled(false);
        return;
    }
    if (!exigirProduto(edtNovoSaldo))
        return;
    const auto saldo = valorDigitado(edtNovoSaldo);
    if (!saldo)
        return;
    novoSaldo_ = *saldo;
    // A blank cost counts as zero and raises no message, since the count is normally typed before
    // the cost.
    const auto custo = edtNovoCusto->text().trimmed().isEmpty() ? std::optional<Decimal>(Decimal())
                                                                : valorDigitado(edtNovoCusto);
    total_ = novoSaldo_ * custo.value_or(Decimal());
    // With a balance of 10 and a count of 8 the adjustment is -2; with a count of 10 there is none
    // and the field stays blank.
    const Decimal ajuste = novoSaldo_ - saldoAtual_;
    if (ajuste != Decimal())
        edtAjuste->setText(ui::formatNumber(ajuste, kQuantidade));
}

// Multiplies by novoSaldo_, which edtNovoSaldoExit stored, so the count has to be entered first. A
// count of 8 at 2.50 shows 20.00, after which focus goes to BtnGravar.
void TfrmInventIndividual::edtNovoCustoExit()
{
    BtnGravar->setEnabled(true);
    if (edtNovoCusto->text().trimmed().isEmpty()) {
        BtnGravar->setEnabled(false);
        return;
    }
    if (!exigirProduto(edtNovoCusto))
        return;
    const auto custo = valorDigitado(edtNovoCusto);
    if (!custo)
        return;
    total_ = *custo * novoSaldo_;
    edtCustoTotal->setText(ui::formatNumber(total_, kCusto));
    BtnGravar->setFocus();
}

// The cost is read again from its field, while the count comes from novoSaldo_. The request also
// carries the balance, cost and last movement found when the product was read, so the posting
// works from the figures the user saw.
bool TfrmInventIndividual::BtnGravarClick()
{
    const auto custo = valorDigitado(edtNovoCusto);
    if (!custo || registroProduto_ == 0 || edtNovoSaldo->text().trimmed().isEmpty() ||
        edtNovoCusto->text().trimmed().isEmpty()) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Não foi possível Gravar este registro no momento."));
        return false;
    }
    PedidoIndividual p;
    p.empresa = edtCodEmp->text().trimmed();
    p.divisao = edtCodDivisao->text().trimmed().toInt();
    p.produto = registroProduto_;
    p.tipo = edtCodInvent->text().trimmed().toInt();
    p.dataInventario = dataDigitada(MaDataI);
    p.usuario = users::loggedUser().id();
    p.ultimoMovimento = ultimoMovimento_;
    p.saldoAtual = saldoAtual_;
    p.custoAtual = custoAtual_;
    p.novoSaldo = novoSaldo_;
    p.novoCusto = *custo;
    // Stays false unless the posting itself returns true, so the branch below also covers a call
    // that did not complete.
    bool gravado = false;
    protegido([&] { gravado = GravarInventarioIndividual(p); });
    if (!gravado) {
        // The typed values stay for another try; a refused date is the usual cause.
        MaDataI->setFocus();
        return false;
    }
    // Only the values are cleared. Header and product code keep their text, and focus returns to
    // the product for the next count.
    for (QLineEdit* e : {edtSaldoAtual, edtCustoAtual, edtNovoSaldo, edtNovoCusto, edtAjuste, edtCustoTotal})
        e->clear();
    BtnGravar->setEnabled(false);
    edtCodProduto->setFocus();
    return true;
}

}  // namespace kv::stock
