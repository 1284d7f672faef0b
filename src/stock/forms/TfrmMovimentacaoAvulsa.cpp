/*
 * Collects a stock document by hand, a header plus a list of product lines, and posts it in one
 * call. Each header field has an exit handler that looks the code up, shows its description and
 * stores the resolved number in doc_, where 0 means nothing valid is entered. The movement type
 * comes first, because its letter decides which other fields apply and how they are looked up. A
 * product is resolved into produto_, btnIncluirClick turns it into a line of doc_, and listaMudou
 * redraws the grid and the buttons from there. BtnGravarClick checks the header again before
 * GravarMovimentacaoAvulsa.
 */
#include "stock/forms/TfrmMovimentacaoAvulsa.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "registries/TCampo.h"
#include "stock/CadastrosMovimentacao.h"
#include "stock/CodigosEstoque.h"
#include "stock/TdmEstoque.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/FormTeardown.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "users/LoggedUser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace kv::stock {

namespace {

// Shared by both failures that BtnGravarClick handles, so the user sees the same text for either.
const QString kFalhaGravacaoAvulsa = QStringLiteral("Não foi possível Gravar este registro no momento.");

// The form has no company field: lookups and the posting use the configured company, read afresh
// at each call.
QString empresaAtual()
{
    return configuracaoGlobal().codigo;
}

void avisar(const QString& texto)
{
    MessageService::information(PegarNomeModulo(), texto);
}

void erro(const QString& texto)
{
    MessageService::error(PegarNomeModulo(), texto);
}

}  // namespace

// The object name matters beyond identification: the header builder derives the names of the
// search button and the description label from it, and descricao finds the label that way.
QLineEdit* TfrmMovimentacaoAvulsa::campo(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    return e;
}

TfrmMovimentacaoAvulsa::TfrmMovimentacaoAvulsa(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMovimentacaoAvulsa"));
    setWindowTitle(QStringLiteral("Movimentação Avulsa"));
    resize(900, 600);
    campoProduto_ = registries::TCampo().NomeCampo();
    // Products are looked up by PR_CODIGO when no other field is configured.
    if (campoProduto_.isEmpty())
        campoProduto_ = QStringLiteral("PR_CODIGO");

    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int linha = 0;
    // A header field with its caption, search and description.
    const auto cabecalho = [&](QLineEdit* e, const QString& rotulo, std::function<void()> pesquisar,
                               QLabel** legenda = nullptr) {
        auto* l = new QLabel(rotulo, this);
        // Hands the caption back to callers that need it later. Only the partner row does:
        // lblParte switches between "Cliente" and "Fornecedor" with the movement type.
        if (legenda)
            *legenda = l;
        g->addWidget(l, linha, 0);
        e->setMaximumWidth(110);
        g->addWidget(e, linha, 1);
        // An empty function means a field without a search, as with document and date.
        if (pesquisar)
            ui::adicionarPesquisa(e, QStringLiteral("spb") + e->objectName(), std::move(pesquisar));
        auto* d = new QLabel(this);
        // This name has to stay "lbl" plus the field's name, because descricao searches for
        // exactly that. For edtDocumento it is "lbledtDocumento".
        d->setObjectName(QStringLiteral("lbl") + e->objectName());
        d->setMinimumWidth(300);
        g->addWidget(d, linha, 2);
        ++linha;
    };
    const auto pesquisaTipo = [this](QLineEdit* e, void (TfrmMovimentacaoAvulsa::*saida)()) {
        // Field and handler are captured by value, because the parameters of the outer function
        // are gone by the time the user opens the search.
        return [this, e, saida] {
            QString c, r;
            ui::PesquisaTipoMovimentoEstoque(QStringLiteral("TfrmEstoque_Mov_Tipo"), c, r);
            e->setText(c.trimmed());
            (this->*saida)();
        };
    };
    const auto pesquisaDivisao = [this](QLineEdit* e, void (TfrmMovimentacaoAvulsa::*saida)()) {
        return [this, e, saida] {
            QString c, r;
            ui::PesquisaDivisao(QStringLiteral("TfrmCadEmpresa"), c, r);
            e->setText(c.trimmed());
            (this->*saida)();
        };
    };
    // The field has to be created before its search is built: pesquisaTipo copies the pointer, and
    // a copy taken earlier would still be the old value. The same holds for the other rows that
    // use these two helpers.
    edtEMT_REGISTRO_O = campo(this, "edtEMT_REGISTRO_O", 10);
    ui::setUpperCase(edtEMT_REGISTRO_O);
    cabecalho(edtEMT_REGISTRO_O, QStringLiteral("Tipo Movimentação"),
              pesquisaTipo(edtEMT_REGISTRO_O, &TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_OExit));
    edtDocumento = campo(this, "edtDocumento", 6);
    cabecalho(edtDocumento, QStringLiteral("Documento"), {});
    edtData = novoCampoData(this, QStringLiteral("edtData"));
    cabecalho(edtData, QStringLiteral("Data"), {});
    EdtDv_Registro_O = campo(this, "EdtDv_Registro_O", 4);
    cabecalho(EdtDv_Registro_O, QStringLiteral("Divisão"),
              pesquisaDivisao(EdtDv_Registro_O, &TfrmMovimentacaoAvulsa::EdtDv_Registro_OExit));
    MaCfcodigo = campo(this, "MaCfcodigo", 5);
    cabecalho(
        MaCfcodigo, QStringLiteral("Fornecedor"),
        [this] {
            QString c, r;
            // Decided when the search opens, not when the form is built, so it follows the partner
            // kind that the current movement type has set.
            if (doc_.TP_CLI_FOR == QLatin1String("C"))
                ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), c, empresaAtual(), QString(), r);
            else
                ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), c, empresaAtual(), r);
            MaCfcodigo->setText(c.trimmed());
            MaCfcodigoExit();
        },
        &lblParte);
    MaOe_Registro = campo(this, "MaOe_Registro", 4);
    cabecalho(MaOe_Registro, QStringLiteral("Operação"), [this] {
        QString c, r;
        // Entries search the entry operations; every other letter, or none yet, searches the
        // outgoing ones.
        if (doc_.EMT_TIPO == QLatin1String("E"))
            ui::PesquisaOperacaoEntrada(QStringLiteral("TfrmCadOpEntrada"), c, empresaAtual(), QString(), r);
        else
            ui::PesquisaOperacaoMercantil(QStringLiteral("TfrmCadOpSaida"), c, empresaAtual(), r);
        MaOe_Registro->setText(c.trimmed());
        MaOe_RegistroExit();
    });
    MaCfop_Registro = campo(this, "MaCfop_Registro", 5);
    cabecalho(MaCfop_Registro, QStringLiteral("CFOP"), [this] {
        QString c, r;
        ui::PesquisaNaturezaOperacao(QStringLiteral("TfrmCadNfop"), c, r);
        MaCfop_Registro->setText(c.trimmed());
        // Setting the text in code does not emit editingFinished, so the search has to run the
        // exit handler itself to resolve the code.
        MaCfop_RegistroExit();
    });
    edtEMT_REGISTRO_D = campo(this, "edtEMT_REGISTRO_D", 10);
    cabecalho(edtEMT_REGISTRO_D, QStringLiteral("Tipo Mov.Destino"),
              pesquisaTipo(edtEMT_REGISTRO_D, &TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_DExit));
    EdtDv_Registro_D = campo(this, "EdtDv_Registro_D", 4);
    cabecalho(EdtDv_Registro_D, QStringLiteral("Divisão Destino"),
              pesquisaDivisao(EdtDv_Registro_D, &TfrmMovimentacaoAvulsa::EdtDv_Registro_DExit));
    g->setColumnStretch(2, 1);
    raiz->addLayout(g);

    auto* item = new QGridLayout;
    edtCodProduto = campo(this, "edtCodProduto", 15);
    ui::setUpperCase(edtCodProduto);
    ui::adicionarPesquisa(edtCodProduto, QStringLiteral("spbProduto"), [this] {
        QString c, r;
        ui::PesquisaProdutoVendas(QStringLiteral("TfrmCadProdutos"), c, QStringLiteral("P"), empresaAtual(),
                                  QString(), r);
        edtCodProduto->setText(c.trimmed());
        edtCodProdutoExit();
    });
    edtProduto = campo(this, "edtProduto", 40);
    // Filled by edtCodProdutoExit and passed on as the line's description when the line is added.
    edtProduto->setReadOnly(true);
    edtQuantidade = campo(this, "edtQuantidade", 18);
    edtVlUnitario = campo(this, "edtVlUnitario", 18);
    edtVlAdicional = campo(this, "edtVlAdicional", 18);
    const std::pair<const char*, QLineEdit*> itens[] = {{"Produto", edtCodProduto},
                                                        {"Descrição", edtProduto},
                                                        {"Quantidade", edtQuantidade},
                                                        {"Custo Unitário", edtVlUnitario},
                                                        {"Valor Adicional Custos", edtVlAdicional}};
    int coluna = 0;
    // The array order is the column order. Five fields use columns 0 to 4, so the counter leaves 5
    // for btnIncluir and 6 for btnExcluir.
    for (const auto& [rotulo, e] : itens) {
        item->addWidget(new QLabel(QString::fromUtf8(rotulo), this), 0, coluna);
        item->addWidget(e, 1, coluna++);
    }
    item->setColumnStretch(1, 1);
    btnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    btnExcluir = new QPushButton(QStringLiteral("&Excluir"), this);
    btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    item->addWidget(btnIncluir, 1, coluna++);
    item->addWidget(btnExcluir, 1, coluna);
    raiz->addLayout(item);

    // The seven columns and their captions must match, in number and order, the texts that
    // listaMudou puts into each row.
    grdItens = new QTableWidget(0, 7, this);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Produto"),
                                         QStringLiteral("Descrição"), QStringLiteral("Qtde."),
                                         QStringLiteral("Vl.Unitário"), QStringLiteral("Subtotal"),
                                         QStringLiteral("Vl.Adicional Custos")});
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->verticalHeader()->hide();
    grdItens->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    raiz->addWidget(grdItens, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Total ............"), this));
    edtTotItens = campo(this, "edtTotItens", 20);
    edtTotItens->setReadOnly(true);
    edtTotItens->setAlignment(Qt::AlignRight);
    edtTotItens->setMaximumWidth(140);
    rodape->addWidget(edtTotItens);
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    // Keeps Enter in a field from pressing a button, which a QDialog would do with auto-default
    // buttons.
    for (QPushButton* b : {btnIncluir, btnExcluir, BtnGravar, BtnCancelar, BtnSair})
        b->setAutoDefault(false);
    for (QPushButton* b : {BtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);
    raiz->addLayout(rodape);

    connect(edtEMT_REGISTRO_O, &QLineEdit::editingFinished, this,
            &TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_OExit);
    connect(edtEMT_REGISTRO_D, &QLineEdit::editingFinished, this,
            &TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_DExit);
    connect(EdtDv_Registro_O, &QLineEdit::editingFinished, this,
            &TfrmMovimentacaoAvulsa::EdtDv_Registro_OExit);
    connect(EdtDv_Registro_D, &QLineEdit::editingFinished, this,
            &TfrmMovimentacaoAvulsa::EdtDv_Registro_DExit);
    connect(MaOe_Registro, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::MaOe_RegistroExit);
    connect(MaCfcodigo, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::MaCfcodigoExit);
    connect(MaCfop_Registro, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::MaCfop_RegistroExit);
    connect(edtData, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::edtDataExit);
    connect(edtCodProduto, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::edtCodProdutoExit);
    connect(edtQuantidade, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::edtQuantidadeExit);
    connect(edtVlUnitario, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::edtVlUnitarioExit);
    connect(edtVlAdicional, &QLineEdit::editingFinished, this, &TfrmMovimentacaoAvulsa::edtVlAdicionalExit);
    connect(btnIncluir, &QPushButton::clicked, this, &TfrmMovimentacaoAvulsa::btnIncluirClick);
    connect(btnExcluir, &QPushButton::clicked, this, &TfrmMovimentacaoAvulsa::btnExcluirClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmMovimentacaoAvulsa::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmMovimentacaoAvulsa::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);

    // Today's date is offered once. reiniciar does not clear this field, so the date lasts from
    // one document to the next.
    mostrarData(edtData, QDate::currentDate());
    reiniciar();
}

// Cuts the children off while the members still exist. They are destroyed later by the base class,
// and an exit handler started then would work on a doc_ that is gone.
TfrmMovimentacaoAvulsa::~TfrmMovimentacaoAvulsa()
{
    ui::detachChildSignals(this);
}

// Finds the label the constructor named after the field. Header fields have one; for a field such
// as edtCodProduto the result is null.
QLabel* TfrmMovimentacaoAvulsa::descricao(const QLineEdit* c) const
{
    return findChild<QLabel*>(QStringLiteral("lbl") + c->objectName());
}

// Returns the form to an empty document, after a save, a cancel and at the end of construction.
// The movement date is the one thing carried over, in the field as well as in doc_.
void TfrmMovimentacaoAvulsa::reiniciar()
{
    for (QLineEdit* e : {edtEMT_REGISTRO_O, edtDocumento, EdtDv_Registro_O, MaCfcodigo, MaOe_Registro,
                         MaCfop_Registro, edtEMT_REGISTRO_D, EdtDv_Registro_D}) {
        e->clear();
        if (QLabel* d = descricao(e))
            d->clear();
    }
    for (QLineEdit* e : {edtCodProduto, edtProduto, edtQuantidade, edtVlUnitario, edtVlAdicional})
        e->clear();
    const QDate data = doc_.data;
    // Replacing the whole document drops lines, total and resolved codes together. It has to
    // happen before listaMudou, which would otherwise draw the old lines again.
    doc_ = DocumentoAvulso();
    doc_.data = data;
    produto_ = 0;
    // Only a transfer uses the destination fields; edtEMT_REGISTRO_OExit enables them when such a
    // type is entered.
    for (QLineEdit* e : {edtEMT_REGISTRO_D, EdtDv_Registro_D})
        e->setEnabled(false);
    listaMudou();
    btnIncluir->setEnabled(false);
    edtEMT_REGISTRO_O->setFocus();
}

// Clears whatever depends on the movement type. Texts and the numbers in doc_ go together, because
// a number left behind an empty field would still be posted. Origin division, document, date and
// lines stay, as they do not depend on the type.
void TfrmMovimentacaoAvulsa::limparCabecalhoDoTipo()
{
    for (QLineEdit* e : {MaCfcodigo, MaOe_Registro, MaCfop_Registro, edtEMT_REGISTRO_D, EdtDv_Registro_D}) {
        e->clear();
        descricao(e)->clear();
    }
    doc_.CFCODIGO = doc_.OP_REGISTRO = doc_.NO_REGISTRO = 0;
    doc_.EMT_REGISTRO_D = doc_.DV_REGISTRO_D = 0;
    doc_.EMT_TIPO_D.clear();
    doc_.ALTERA_CUSTO.clear();
}

// Sets the form up for the movement type. Letter "S" makes the partner a customer ("C"), other
// letters a supplier ("F"). Letter "T" closes partner, operation and CFOP and opens the
// destination fields. A blank field returns at once and leaves doc_ as it was, which is why
// BtnGravarClick looks at the text as well as the number.
void TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_OExit()
{
    if (edtEMT_REGISTRO_O->text().trimmed().isEmpty())
        return;
    protegido([this] {
        const auto tipo = LerTipoMovimento(edtEMT_REGISTRO_O->text());
        const QString letra = tipo ? tipo->EMT_TIPO : QString();
        doc_.EMT_TIPO = letra;
        doc_.EMT_REGISTRO = tipo ? edtEMT_REGISTRO_O->text().trimmed().toInt() : 0;
        doc_.TP_CLI_FOR = letra == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("F");
        const bool transferencia = letra == QLatin1String("T");
        lblParte->setText(letra == QLatin1String("S") ? QStringLiteral("Cliente")
                                                      : QStringLiteral("Fornecedor"));
        for (QLineEdit* e : {MaCfcodigo, MaOe_Registro, MaCfop_Registro})
            e->setEnabled(!transferencia);
        for (QLineEdit* e : {edtEMT_REGISTRO_D, EdtDv_Registro_D})
            e->setEnabled(transferencia);
        // Runs for any non-blank code, even the same one again, so dependent fields filled in
        // earlier have to be entered anew.
        limparCabecalhoDoTipo();
        const QString recusa = RecusaTipoMovimento(letra);
        // Covers two cases: a type this form does not take, with its reason, and a code that was
        // not found, with a general message. Both set the type back to 0, which BtnGravarClick
        // will not accept.
        if (!recusa.isEmpty() || !tipo) {
            edtEMT_REGISTRO_O->clear();
            descricao(edtEMT_REGISTRO_O)->clear();
            doc_.EMT_REGISTRO = 0;
            doc_.EMT_TIPO.clear();
            avisar(recusa.isEmpty() ? QStringLiteral("Código não encontrado!") : recusa);
            edtEMT_REGISTRO_O->setFocus();
            return;
        }
        descricao(edtEMT_REGISTRO_O)->setText(tipo->EMT_DESCRICAO);
    });
}

// Applies only to transfers; for other types the field is disabled and nothing happens. The check
// receives the origin type as well as the destination's number and letter, so the origin has to be
// entered first.
void TfrmMovimentacaoAvulsa::edtEMT_REGISTRO_DExit()
{
    if (!edtEMT_REGISTRO_D->isEnabled())
        return;
    QLabel* d = descricao(edtEMT_REGISTRO_D);
    if (edtEMT_REGISTRO_D->text().trimmed().isEmpty()) {
        d->clear();
        avisar(QStringLiteral("Informe o Tipo da Movimentação!"));
        edtEMT_REGISTRO_D->setFocus();
        return;
    }
    protegido([&] {
        const auto tipo = LerTipoMovimento(edtEMT_REGISTRO_D->text());
        const int numero = edtEMT_REGISTRO_D->text().trimmed().toInt();
        const QString recusa =
            RecusaTipoDestino(doc_.EMT_REGISTRO, numero, tipo ? tipo->EMT_TIPO : QString());
        if (!recusa.isEmpty()) {
            edtEMT_REGISTRO_D->clear();
            d->clear();
            doc_.EMT_REGISTRO_D = 0;
            doc_.EMT_TIPO_D.clear();
            avisar(recusa);
            edtEMT_REGISTRO_D->setFocus();
            return;
        }
        doc_.EMT_REGISTRO_D = numero;
        // An unknown code reaches RecusaTipoDestino as an empty letter. This line depends on that
        // being refused there, since tipo holds nothing in that case.
        doc_.EMT_TIPO_D = tipo->EMT_TIPO;
        d->setText(tipo->EMT_DESCRICAO);
    });
}

// The number is stored only once a name is found, so a DV_REGISTRO other than 0 stands for an
// existing division. A blank field is an error that pulls focus back; an unknown code is cleared
// with a notice and focus may move on.
void TfrmMovimentacaoAvulsa::EdtDv_Registro_OExit()
{
    QLabel* d = descricao(EdtDv_Registro_O);
    if (EdtDv_Registro_O->text().trimmed().isEmpty()) {
        d->clear();
        doc_.DV_REGISTRO = 0;
        erro(QStringLiteral("Divisão não informada."));
        EdtDv_Registro_O->setFocus();
        return;
    }
    protegido([&] {
        const QString nome = NomeDivisao(empresaAtual(), EdtDv_Registro_O->text());
        if (nome.isEmpty()) {
            EdtDv_Registro_O->clear();
            d->clear();
            doc_.DV_REGISTRO = 0;
            avisar(QStringLiteral("Código não encontrado!"));
            return;
        }
        doc_.DV_REGISTRO = EdtDv_Registro_O->text().trimmed().toInt();
        d->setText(nome);
    });
}

void TfrmMovimentacaoAvulsa::EdtDv_Registro_DExit()
{
    QLabel* d = descricao(EdtDv_Registro_D);
    const QString codigo = EdtDv_Registro_D->text().trimmed();
    // Reset before any check, so that each way out below, blank, same as origin or not found,
    // leaves no destination from an earlier entry.
    doc_.DV_REGISTRO_D = 0;
    d->clear();
    if (codigo.isEmpty())
        return;
    // Compared with the origin before the database is asked, since a transfer within one division
    // is refused even when the code exists.
    if (codigo == EdtDv_Registro_O->text().trimmed()) {
        EdtDv_Registro_D->clear();
        avisar(QStringLiteral("Divisão Destino Deve Ser Diferente Origem!"));
        EdtDv_Registro_D->setFocus();
        return;
    }
    protegido([&] {
        const QString nome = NomeDivisao(empresaAtual(), codigo);
        if (nome.isEmpty()) {
            EdtDv_Registro_D->clear();
            avisar(QStringLiteral("Código não encontrado!"));
            return;
        }
        doc_.DV_REGISTRO_D = codigo.toInt();
        d->setText(nome);
    });
}

// Resolves the operation and, through it, the CFOP. What an earlier operation left in doc_ is
// cleared first. The lookup uses the letter of the movement type, so the same code can be valid
// for one type and unknown for another.
void TfrmMovimentacaoAvulsa::MaOe_RegistroExit()
{
    QLabel* d = descricao(MaOe_Registro);
    d->clear();
    doc_.OP_REGISTRO = doc_.NO_REGISTRO = 0;
    doc_.ALTERA_CUSTO.clear();
    if (MaOe_Registro->text().trimmed().isEmpty())
        return;
    const QString codigo = CodigoOperacaoDigitado(MaOe_Registro->text());
    // Shows the code in the form the lookup will use. If nothing usable remains of the typed text,
    // the field ends up blank and the search is skipped.
    MaOe_Registro->setText(codigo);
    if (codigo.isEmpty())
        return;
    protegido([&] {
        const auto o = LerOperacao(empresaAtual(), doc_.EMT_TIPO, codigo);
        if (!o) {
            MaOe_Registro->clear();
            // An unknown operation is dropped without a message: costs are marked as not altered,
            // and the CFOP is cleared because it came with the operation.
            doc_.ALTERA_CUSTO = QStringLiteral("N");
            MaCfop_Registro->clear();
            descricao(MaCfop_Registro)->clear();
            return;
        }
        d->setText(o->descricao);
        doc_.ALTERA_CUSTO = o->ALTERA_CUSTO;
        doc_.OP_REGISTRO = o->registro;
        doc_.NO_REGISTRO = o->NO_REGISTRO;
        MaCfop_Registro->setText(o->NO_CODIGO);
        // Called by hand because setText does not trigger it. It looks the code up and sets
        // NO_REGISTRO again, so the value from that lookup is the one that stands, 0 included.
        MaCfop_RegistroExit();
    });
}

// Looks the partner up among customers or suppliers, as TP_CLI_FOR says, which the movement type
// has to set beforehand. The stored number is the one from the record found, not the typed text.
void TfrmMovimentacaoAvulsa::MaCfcodigoExit()
{
    QLabel* d = descricao(MaCfcodigo);
    d->clear();
    doc_.CFCODIGO = 0;
    if (MaCfcodigo->text().trimmed().isEmpty())
        return;
    protegido([&] {
        const auto p = LerParte(empresaAtual(), doc_.TP_CLI_FOR, MaCfcodigo->text());
        if (!p) {
            MaCfcodigo->clear();
            avisar(doc_.TP_CLI_FOR == QLatin1String("C") ? QStringLiteral("Cliente não encontrado!")
                                                         : QStringLiteral("Fornecedor não encontrado!"));
            return;
        }
        MaCfcodigo->setText(
            QStringLiteral("%1").arg(MaCfcodigo->text().trimmed().toInt(), 5, 10, QLatin1Char('0')));
        doc_.CFCODIGO = p->CFCODIGO;
        d->setText(p->razao);
    });
}

// An unknown or blank CFOP gives no message: its number becomes 0 and its description blank. It
// runs both on leaving the field and from MaOe_RegistroExit.
void TfrmMovimentacaoAvulsa::MaCfop_RegistroExit()
{
    QLabel* d = descricao(MaCfop_Registro);
    protegido([&] {
        const auto n = LerNatureza(MaCfop_Registro->text());
        doc_.NO_REGISTRO = n ? n->NO_REGISTRO : 0;
        d->setText(n ? n->NO_DESCRICAO : QString());
    });
}

// The date is stored even when it is invalid; the user is sent back to the field, and
// BtnGravarClick reads and checks it again.
void TfrmMovimentacaoAvulsa::edtDataExit()
{
    doc_.data = dataDigitada(edtData);
    if (!doc_.data.isValid()) {
        erro(QStringLiteral("Informe a Data de Movimento."));
        edtData->setFocus();
    }
}

// Resolves the product and proposes its last average cost as unit cost. Division, movement type
// and date should be filled in first, because the cost and the check for later inventories both
// use them. produto_ starts at 0 and is set only at the very end, so a product that fails any step
// cannot be added as a line.
void TfrmMovimentacaoAvulsa::edtCodProdutoExit()
{
    produto_ = 0;
    if (edtCodProduto->text().trimmed().isEmpty()) {
        edtProduto->clear();
        return;
    }
    protegido([this] {
        const auto p = LerProduto(campoProduto_, edtCodProduto->text());
        if (!p) {
            edtCodProduto->clear();
            edtProduto->clear();
            avisar(QStringLiteral("Código não encontrado!"));
            edtCodProduto->setFocus();
            return;
        }
        edtProduto->setText(p->PR_DESCRICAO);
        const QDate data = dataDigitada(edtData);
        const TdmEstoque estoque;
        const int ultimo = TdmEstoque::UltimoMovimentoAte(data);
        const int divisao = EdtDv_Registro_O->text().trimmed().toInt();
        edtVlUnitario->setText(
            ui::formatNumber(estoque.UltimoCustoMedio(empresaAtual(), divisao, p->PR_REGISTRO, 0, data),
                             QStringLiteral("#,##0.0000")));
        // A product already counted after this date is not accepted, as the notice says.
        // Description and cost remain visible, but produto_ stays 0 and focus goes to the date,
        // the field that can resolve it.
        if (!estoque.PermiteRetroativo(empresaAtual(), divisao, p->PR_REGISTRO, doc_.EMT_REGISTRO,
                                       QDateTime(data, QTime(0, 0)), ultimo)) {
            avisar(QStringLiteral(
                "Existe Inventário Posterior! Esse produto não podem ser lançado na data indicada."));
            edtData->setFocus();
            return;
        }
        produto_ = p->PR_REGISTRO;
    });
    atualizarIncluir();
}

// An unreadable text is cleared and counted as zero after the notice, so the handlers below need
// no error path of their own.
Decimal TfrmMovimentacaoAvulsa::valor(QLineEdit* c)
{
    try {
        return TextoParaValor(c->text().trimmed());
    } catch (const ConversionError&) {
        c->clear();
        avisar(QStringLiteral("Valor Inválido."));
        return {};
    }
}

void TfrmMovimentacaoAvulsa::atualizarIncluir()
{
    // The product is tested first, so without one the three values are not parsed and no notice
    // about them appears from here.
    btnIncluir->setEnabled(produto_ != 0 &&
                           DocumentoAvulso::linhaCompleta(edtCodProduto->text(), valor(edtQuantidade),
                                                          valor(edtVlUnitario), valor(edtVlAdicional)));
}

// Quantity and unit cost have to come as a pair. A cost without a quantity is an error on this
// field; a quantity without a cost, say 5 and 0, only moves on to the cost, which is the next
// thing to type.
void TfrmMovimentacaoAvulsa::edtQuantidadeExit()
{
    const Decimal zero;
    const Decimal q = valor(edtQuantidade);
    const Decimal u = valor(edtVlUnitario);
    if (u > zero && q == zero) {
        erro(QStringLiteral("Valor Unitário Informado, Obrigatório Informar a Quantidade."));
        edtQuantidade->setFocus();
    } else if (u == zero && q > zero) {
        edtVlUnitario->setFocus();
    }
    atualizarIncluir();
}

// Mirror image of edtQuantidadeExit. Here 5 and 0 is the error, because this is the field that was
// left empty, while a cost without a quantity just sends the user back to the quantity.
void TfrmMovimentacaoAvulsa::edtVlUnitarioExit()
{
    const Decimal zero;
    const Decimal q = valor(edtQuantidade);
    const Decimal u = valor(edtVlUnitario);
    if (u == zero && q > zero) {
        erro(QStringLiteral("Quantidade Informada, Obrigatório Informar Valor Unitário."));
        edtVlUnitario->setFocus();
    } else if (u > zero && q == zero) {
        edtQuantidade->setFocus();
    }
    atualizarIncluir();
}

void TfrmMovimentacaoAvulsa::edtVlAdicionalExit()
{
    // Has to run before the button is queried, as it decides whether focus goes to btnIncluir or
    // back to the product.
    atualizarIncluir();
    if (btnIncluir->isEnabled())
        btnIncluir->setFocus();
    else
        edtCodProduto->setFocus();
}

// Checks the product and the line again instead of trusting the button's state, which is only
// refreshed by the exit handlers. doc_.incluir returns false for a line it does not take, and then
// the typed values stay for completion.
void TfrmMovimentacaoAvulsa::btnIncluirClick()
{
    if (produto_ == 0 || !doc_.incluir(edtCodProduto->text().trimmed(), edtProduto->text(), produto_,
                                       valor(edtQuantidade), valor(edtVlUnitario), valor(edtVlAdicional))) {
        erro(QStringLiteral("Dados Incompletos. Insira os valores solicitados."));
        return;
    }
    // edtVlAdicional is not in this list, so its text carries over to the next line.
    for (QLineEdit* e : {edtCodProduto, edtProduto, edtQuantidade, edtVlUnitario})
        e->clear();
    // The next line needs its own product lookup; without this reset the old number could be
    // paired with a new code.
    produto_ = 0;
    listaMudou();
    btnIncluir->setEnabled(false);
    edtCodProduto->setFocus();
}

void TfrmMovimentacaoAvulsa::btnExcluirClick()
{
    // The grid row serves as index into the document's lines because listaMudou draws them in the
    // same order. With no current row, currentRow is -1.
    doc_.excluir(grdItens->currentRow());
    listaMudou();
}

// Redraws everything from doc_, which holds the real list; the grid is only a view of it. It must
// follow each change to the lines, since the total and the buttons are also updated here.
void TfrmMovimentacaoAvulsa::listaMudou()
{
    grdItens->setRowCount(int(doc_.linhas.size()));
    for (int i = 0; i < doc_.linhas.size(); ++i) {
        const LinhaAvulsa& l = doc_.linhas.at(i);
        const QStringList textos{QString::number(l.IT_NUMERO),
                                 l.PR_CODIGO,
                                 l.DS_REGISTRO,
                                 ui::formatNumber(l.EM_QTDE, QStringLiteral("#,##0.000")),
                                 ui::formatNumber(l.EM_UNITARIO, QStringLiteral("#,##0.0000")),
                                 ui::formatNumber(l.EM_SUBTOTAL, QStringLiteral("#,##0.0000")),
                                 ui::formatNumber(l.EM_VLRADICIONAL, QStringLiteral("#,##0.00"))};
        for (int c = 0; c < textos.size(); ++c) {
            auto* it = new QTableWidgetItem(textos.at(c));
            // Columns from 3 on are the numeric ones: quantity, unit cost, subtotal and additional
            // cost.
            if (c >= 3)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell.
            grdItens->setItem(i, c, it);
        }
    }
    edtTotItens->setText(ui::formatNumber(doc_.total, QStringLiteral("#,###,##0.00")));
    const bool linhas = !doc_.linhas.isEmpty();
    BtnGravar->setEnabled(linhas);
    BtnCancelar->setEnabled(linhas);
    btnExcluir->setEnabled(linhas);
    // The reverse of the other three: while lines are pending, BtnSair is off and the user has to
    // save or cancel first.
    BtnSair->setEnabled(!linhas);
}

// Checks type, division and date in that order and stops at the first gap with focus on its field.
// Each test looks at the text and the resolved number, because an emptied type field leaves the
// earlier number in doc_.
bool TfrmMovimentacaoAvulsa::BtnGravarClick()
{
    if (edtEMT_REGISTRO_O->text().trimmed().isEmpty() || doc_.EMT_REGISTRO == 0) {
        descricao(edtEMT_REGISTRO_O)->clear();
        erro(QStringLiteral("Informe o Tipo da Movimentação!"));
        edtEMT_REGISTRO_O->setFocus();
        return false;
    }
    if (EdtDv_Registro_O->text().trimmed().isEmpty() || doc_.DV_REGISTRO == 0) {
        erro(QStringLiteral("Informe a Divisão!"));
        EdtDv_Registro_O->setFocus();
        return false;
    }
    // Read again from the field, because edtDataExit may not have run: the date proposed at the
    // start was set in code.
    doc_.data = dataDigitada(edtData);
    if (!doc_.data.isValid()) {
        erro(QStringLiteral("Informe a Data de Movimento."));
        edtData->setFocus();
        return false;
    }
    // Normally ruled out by the disabled button; it still protects a direct call of this slot.
    if (doc_.linhas.isEmpty())
        return false;
    // Document number and user go into doc_ only now, as no earlier step needs them.
    doc_.documento = edtDocumento->text();
    doc_.US_REGISTRO = users::loggedUser().id();
    // On these two kinds of failure doc_, grid and fields stay untouched, so the user can correct
    // and save again. Other exceptions are not caught here.
    try {
        GravarMovimentacaoAvulsa(empresaAtual(), doc_);
    } catch (const db::DatabaseError&) {
        erro(kFalhaGravacaoAvulsa);
        BtnSair->setFocus();
        return false;
    } catch (const std::invalid_argument&) {
        erro(kFalhaGravacaoAvulsa);
        BtnSair->setFocus();
        return false;
    }
    reiniciar();
    return true;
}

// Drops all pending lines without asking; the date stays. It is also what makes BtnSair available
// again.
void TfrmMovimentacaoAvulsa::BtnCancelarClick()
{
    reiniciar();
}

}  // namespace kv::stock
