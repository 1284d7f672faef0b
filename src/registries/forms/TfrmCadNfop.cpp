/*
 * Builds the form for operation natures and keeps its lookup codes, labels and ledger accounts in
 * step with the record QuNatureza. The first page holds the nature with its ICMS, IPI and movement
 * codes, which descricao checks against their tables and pesquisaSituacao fills from a search. The
 * second page has one tab for each entry of NatureRules::tipos(), with a credit account, a debit
 * account and a history text. Account input, typed or picked, goes through completar, which
 * expands it by NatureRules::completarConta. Handlers that write to the record first check that it
 * is being edited.
 */
#include "registries/forms/TfrmCadNfop.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/BoundStatement.h"
#include "registries/CodeTableQueries.h"
#include "registries/NatureRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/TSearchQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

// The widget belongs to pai, so callers never delete it. The object name makes it findable by
// name, for instance with findChild.
template <typename W> W* criar(QWidget* pai, const QString& nome)
{
    auto* w = new W(pai);
    w->setObjectName(nome);
    return w;
}

QToolButton* botaoPesquisa(QWidget* pai, const QString& nome)
{
    auto* b = criar<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Pesquisar"));
    return b;
}

QCheckBox* caixa(QWidget* pai, const char* nome, const QString& texto)
{
    auto* c = criar<QCheckBox>(pai, QString::fromLatin1(nome));
    c->setText(texto);
    return c;
}

// Adding the three widgets to the layout of w also reparents them to w. The label takes the
// stretch, so the description gets the spare width while edit and button keep their size.
QWidget* linha(QWidget* pai, QLineEdit* edit, QToolButton* botao, QLabel* rotulo)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit);
    l->addWidget(botao);
    l->addWidget(rotulo, 1);
    return w;
}

}  // namespace

// The order matters: the data set comes before the binders that refer to it, contas_ is filled
// before the loop that enables its buttons, and the stateChanged connection is made before
// abrirVazio opens the data set.
TfrmCadNfop::TfrmCadNfop(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadNfop"), parent), pesquisaPlano(&PesquisarPlanoContas)
{
    setWindowTitle(QString::fromUtf8("Natureza de Operação"));
    setLegendaFixa(QStringLiteral("Supervisor"));
    setExcluirPadrao(MessageButton::Yes);
    QuNatureza = criarQuNatureza(this);

    // The page "Principal" sits in the pattern's first page.
    TaShPrincipal = TaShPadrao;
    PaCoPadrao->setTabText(0, QStringLiteral("Principal"));
    auto* f = new QFormLayout(TaShPrincipal);
    DBEdCodigo = criar<QLineEdit>(TaShPrincipal, QStringLiteral("DBEdCodigo"));
    DBEdCodigo->setMaxLength(6);
    // A text pattern and not an integer validator, so leading zeros such as 000123 stay as typed.
    DBEdCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), DBEdCodigo));
    DBEdDescricao = criar<QLineEdit>(TaShPrincipal, QStringLiteral("DBEdDescricao"));
    DBEdDescricao->setMaxLength(40);
    DBEdRTC_CODIGO = criar<QLineEdit>(TaShPrincipal, QStringLiteral("DBEdRTC_CODIGO"));
    DBEdRTC_CODIGO->setMaxLength(3);
    SpICMSTrib = botaoPesquisa(TaShPrincipal, QStringLiteral("SpICMSTrib"));
    LbIcms = criar<QLabel>(TaShPrincipal, QStringLiteral("LbIcms"));
    DBCoBoRtcTipo = criar<QComboBox>(TaShPrincipal, QStringLiteral("DBCoBoRtcTipo"));
    // The blank entry carries no data, so choosing it writes an empty RTC_TIPO. The other two
    // carry "1" and "2", the values stored in the record.
    DBCoBoRtcTipo->addItem(QString());
    DBCoBoRtcTipo->addItem(QString::fromUtf8("Não considera o Valor do IPI na Base de Cálculo"),
                           QStringLiteral("1"));
    DBCoBoRtcTipo->addItem(QString::fromUtf8("Considerar o Valor do IPI na Base de Cálculo"),
                           QStringLiteral("2"));
    DBEdRTI_CODIGO = criar<QLineEdit>(TaShPrincipal, QStringLiteral("DBEdRTI_CODIGO"));
    DBEdRTI_CODIGO->setMaxLength(3);
    SpRTI_CODIGO = botaoPesquisa(TaShPrincipal, QStringLiteral("SpRTI_CODIGO"));
    LbIpi = criar<QLabel>(TaShPrincipal, QStringLiteral("LbIpi"));
    DBChConsumidor = caixa(TaShPrincipal, "DBChConsumidor", QStringLiteral("Para uso ou Consumo Final"));
    DBChFaturamento = caixa(TaShPrincipal, "DBChFaturamento", QString::fromUtf8("É Faturamento"));
    DBChDipi = caixa(TaShPrincipal, "DBChDipi", QStringLiteral("Libera para DIPI"));
    DBChDevolucao = caixa(TaShPrincipal, "DBChDevolucao", QString::fromUtf8("Devolução"));
    DBEdEMT_REGISTRO = criar<QLineEdit>(TaShPrincipal, QStringLiteral("DBEdEMT_REGISTRO"));
    sbEMT_REGISTRO = botaoPesquisa(TaShPrincipal, QStringLiteral("sbEMT_REGISTRO"));
    LbMovimento = criar<QLabel>(TaShPrincipal, QStringLiteral("LbMovimento"));
    f->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    f->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    f->addRow(QString::fromUtf8("Situação Tributária ICMS"),
              linha(TaShPrincipal, DBEdRTC_CODIGO, SpICMSTrib, LbIcms));
    f->addRow(QStringLiteral("Tipo de ICMS"), DBCoBoRtcTipo);
    f->addRow(QString::fromUtf8("Situação Tributária IPI"),
              linha(TaShPrincipal, DBEdRTI_CODIGO, SpRTI_CODIGO, LbIpi));
    f->addRow(QString(), DBChConsumidor);
    f->addRow(QString(), DBChFaturamento);
    f->addRow(QString(), DBChDipi);
    f->addRow(QString(), DBChDevolucao);
    f->addRow(QString::fromUtf8("Tipo de Movimentação"),
              linha(TaShPrincipal, DBEdEMT_REGISTRO, sbEMT_REGISTRO, LbMovimento));

    TaShContabil = new QWidget(PaCoPadrao);
    TaShContabil->setObjectName(QStringLiteral("TaShContabil"));
    PaCoPadrao->addTab(TaShContabil, QString::fromUtf8("Integração Contábil"));
    auto* v = new QVBoxLayout(TaShContabil);
    auto* cabecalho = new QHBoxLayout;
    // Disabled copies of code and description, bound to the same fields as the first page, show
    // which nature the accounts belong to.
    auto* codigoCopia = criar<QLineEdit>(TaShContabil, QStringLiteral("DBEdCodigoContabil"));
    auto* descricaoCopia = criar<QLineEdit>(TaShContabil, QStringLiteral("DBEdDescricaoContabil"));
    codigoCopia->setEnabled(false);
    descricaoCopia->setEnabled(false);
    cabecalho->addWidget(codigoCopia);
    cabecalho->addWidget(descricaoCopia, 1);
    v->addLayout(cabecalho);
    PcContas = criar<QTabWidget>(TaShContabil, QStringLiteral("PcContas"));
    v->addWidget(PcContas, 1);
    // One validator serves all account edits. A QLineEdit doesn't own its validator, so this one
    // is parented to the form.
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (const NatureRules::Tipo& t : NatureRules::tipos()) {
        auto* pagina = new QWidget(PcContas);
        pagina->setObjectName(QStringLiteral("TaSh") + t.prefixo);
        auto* g = new QFormLayout(pagina);
        for (const char* lado : {"CRED", "DEB"}) {
            // This one string is the field name, the key in contas_ and the ending of the widget
            // names. A prefix P gives PCRED and PDEB, so a new entry in tipos() needs fields named
            // that way in QuNatureza.
            const QString coluna = t.prefixo + QString::fromLatin1(lado);
            Conta c;
            c.edit = criar<QLineEdit>(pagina, QStringLiteral("dbedt") + coluna);
            c.edit->setMaxLength(15);
            c.edit->setValidator(digitos);
            c.botao = botaoPesquisa(pagina, QStringLiteral("btn") + coluna);
            c.rotulo = criar<QLabel>(pagina, QStringLiteral("lbl") + coluna);
            // The map stores a copy of the struct, so edit, button and label must all be set
            // before this insert.
            contas_.insert(coluna, c);
            // qstrcmp is needed because == on two const char* would compare addresses and not the
            // letters.
            g->addRow(QString::fromUtf8(qstrcmp(lado, "CRED") == 0 ? "Crédito" : "Débito"),
                      linha(pagina, c.edit, c.botao, c.rotulo));
            new db::FieldBinder(QuNatureza, coluna, c.edit);
            QLabel* rotulo = c.rotulo;
            // The label is the context object, so the connection ends with it and the lambda can't
            // write to a deleted label.
            connect(c.edit, &QLineEdit::textChanged, rotulo, [rotulo](const QString& texto) {
                // While typing, the whole text is read as a reduced code.
                const auto conta = NatureRules::completarConta(texto);
                rotulo->setText(conta ? conta->descricao : QString());
            });
            // coluna is captured by value because the loop variable is gone when the signal
            // arrives.
            connect(c.edit, &QLineEdit::editingFinished, this,
                    [this, coluna] { dbedtVlrOperCredExit(coluna); });
            connect(c.botao, &QToolButton::clicked, this, [this, coluna] { btnClickCred_Deb(coluna); });
            registrarPesquisaF2(c.edit, [this, coluna] { btnClickCred_Deb(coluna); });
        }
        // Each tab has a single history text for both sides, bound to the prefix followed by HIS.
        auto* historico =
            criar<QLineEdit>(pagina, QStringLiteral("dbedt") + t.prefixo + QStringLiteral("His"));
        historico->setMaxLength(40);
        historicos_.insert(t.prefixo, historico);
        g->addRow(QString::fromUtf8("Histórico"), historico);
        new db::FieldBinder(QuNatureza, t.prefixo + QStringLiteral("HIS"), historico);
        PcContas->addTab(pagina, t.pagina);
    }

    // The auto parameter lets the same helper bind line edits and check boxes, each through the
    // matching FieldBinder constructor.
    const auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuNatureza, QString::fromLatin1(campo), w);
    };
    ligar("NO_CODIGO", DBEdCodigo);
    ligar("NO_DESCRICAO", DBEdDescricao);
    ligar("NO_CODIGO", codigoCopia);
    ligar("NO_DESCRICAO", descricaoCopia);
    ligar("RTC_CODIGO", DBEdRTC_CODIGO);
    ligar("RTI_CODIGO", DBEdRTI_CODIGO);
    ligar("NO_CONSUMIDOR", DBChConsumidor);
    ligar("NO_FLGE_FATURAMENTO", DBChFaturamento);
    ligar("NO_DIPI", DBChDipi);
    ligar("NO_FLG_DEVOLUCAO", DBChDevolucao);
    ligar("EMT_REGISTRO", DBEdEMT_REGISTRO);
    // activated fires only on a user's choice, so the setCurrentIndex in atualizarRotulos doesn't
    // write back to the record.
    connect(DBCoBoRtcTipo, &QComboBox::activated, this, [this](int indice) {
        if (QuNatureza->isEditing())
            QuNatureza->setValue(QStringLiteral("RTC_TIPO"), DBCoBoRtcTipo->itemData(indice));
    });

    // These lambdas keep table, columns and widget of each lookup together, so that leaving the
    // edit, the button and F2 run the same code. The description calls are repeated in
    // atualizarRotulos and must change with them.
    const auto descricaoIcms = [this] {
        descricao(LbIcms, "ICMSTRIB", "RTC_CODIGO", "RTC_DESCRICAO", DBEdRTC_CODIGO, "RTC_CODIGO");
    };
    const auto descricaoIpi = [this] {
        descricao(LbIpi, "IPITRIB", "RTI_CODIGO", "RTI_DESCRICAO", DBEdRTI_CODIGO, "RTI_CODIGO");
    };
    const auto descricaoMovimento = [this] {
        descricao(LbMovimento, "ESTOQUE_MOVIMENTO_TIPO", "EMT_REGISTRO", "EMT_DESCRICAO", DBEdEMT_REGISTRO,
                  "EMT_REGISTRO");
    };
    const auto pesquisaIcms = [this] {
        pesquisaSituacao(DBEdRTC_CODIGO, "IcmsTrib", "Rtc_Codigo", "ICMS Tributário", "RTC_CODIGO");
    };
    const auto pesquisaIpi = [this] {
        pesquisaSituacao(DBEdRTI_CODIGO, "IPITrib", "Rti_Codigo", "Tributação IPI", "RTI_CODIGO");
    };
    const auto pesquisaMovimento = [this] {
        pesquisaSituacao(DBEdEMT_REGISTRO, "ESTOQUE_MOVIMENTO_TIPO", "EMT_REGISTRO", "Tipo de Movimentação",
                         "EMT_REGISTRO");
    };
    connect(DBEdRTC_CODIGO, &QLineEdit::editingFinished, this, descricaoIcms);
    connect(DBEdRTI_CODIGO, &QLineEdit::editingFinished, this, descricaoIpi);
    // The movement code is the last field of the page, so finishing it also moves the focus to the
    // save button. A value picked in the search does the same, since pesquisaSituacao emits
    // editingFinished.
    connect(DBEdEMT_REGISTRO, &QLineEdit::editingFinished, this, [this, descricaoMovimento] {
        descricaoMovimento();
        BtnGravar->setFocus();
    });
    connect(SpICMSTrib, &QToolButton::clicked, this, pesquisaIcms);
    connect(SpRTI_CODIGO, &QToolButton::clicked, this, pesquisaIpi);
    connect(sbEMT_REGISTRO, &QToolButton::clicked, this, pesquisaMovimento);
    registrarPesquisaF2(DBEdRTC_CODIGO, pesquisaIcms);
    registrarPesquisaF2(DBEdRTI_CODIGO, pesquisaIpi);
    registrarPesquisaF2(DBEdEMT_REGISTRO, pesquisaMovimento);
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, &TfrmCadNfop::PaCoPadraoChange);

    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuNatureza);
    setVerLog(QStringLiteral("NO_CODIGO"), QString::fromUtf8("Código"));
    // The code can be typed only while a record is being inserted; on a stored nature it stays
    // locked.
    connect(QuNatureza, &db::DataSet::stateChanged, this,
            [this] { DBEdCodigo->setEnabled(QuNatureza->state() == db::DataSet::State::Insert); });
    // The signal reports changes only, so the starting state has to be set by hand.
    DBEdCodigo->setEnabled(false);
    abrirVazio();

    // If the setting can't be read, the form still opens and behaves as if the company had no
    // accounting integration: the account search buttons are disabled.
    try {
        contabil_ = NatureRules::integraContabilidade(configuracaoEmpresa().CECODEMP);
    } catch (const std::exception&) {
        contabil_ = false;
    }
    for (const Conta& c : contas_)
        c.botao->setEnabled(contabil_);
}

// Shows the description for the code in edit and, while the record is being edited, empties campo
// when the code is blank or finds no row. For example, a typed 999 without a row in tabela leaves
// a blank label and a null field. Outside editing only the label changes.
void TfrmCadNfop::descricao(QLabel* rotulo, const char* tabela, const char* coluna, const char* descricao,
                            QLineEdit* edit, const char* campo)
{
    rotulo->clear();
    const QString codigo = edit->text().trimmed();
    bool achou = false;
    if (!codigo.isEmpty()) {
        try {
            // Table and column names can't be bound as parameters, so they are put into the text;
            // the callers pass literals. The typed code goes in as a bound value.
            QSqlQuery q =
                executarComValores(QStringLiteral("select %1 from %2 where %3 = :Codigo")
                                       .arg(QString::fromLatin1(descricao), QString::fromLatin1(tabela),
                                            QString::fromLatin1(coluna)),
                                   {{QStringLiteral("Codigo"), codigo}});
            if (db::nextRow(q)) {
                rotulo->setText(q.value(0).toString().trimmed());
                achou = true;
            }
        } catch (const std::exception&) {
            // Unknown: the label stays blank.
        }
    }
    if (!achou && QuNatureza->isEditing())
        QuNatureza->setValue(QString::fromLatin1(campo), QVariant());
}

// Runs a search over tabela and puts the chosen key into campo. The same column serves as key and
// as registro, so Chave holds the code itself.
void TfrmCadNfop::pesquisaSituacao(QLineEdit* edit, const char* tabela, const char* chave, const char* titulo,
                                   const char* campo)
{
    if (!QuNatureza->isEditing())
        return;
    ui::TSearchQuery pesquisa;
    db::DataSet lista;
    pesquisa.Query = &lista;
    pesquisa.Tabela = QString::fromLatin1(tabela);
    pesquisa.CampoChave = QString::fromLatin1(chave);
    pesquisa.CampoRegistro = QString::fromLatin1(chave);
    pesquisa.Titulo = QString::fromUtf8(titulo);
    pesquisa.Executar();
    // lista is declared after pesquisa and so is destroyed before it; clearing the pointer keeps
    // pesquisa from holding a dead data set.
    pesquisa.Query = nullptr;
    const QString escolhido = pesquisa.Chave.trimmed();
    // With no key chosen, the record and the label stay as they were.
    if (escolhido.isEmpty())
        return;
    QuNatureza->setValue(QString::fromLatin1(campo), escolhido);
    // Runs the handler connected for leaving the edit, so the label is refreshed as if the code
    // had been typed.
    emit edit->editingFinished();
}

// Refreshes whatever the binders don't cover: the three descriptions and the ICMS type combo. As
// it goes through descricao, a call during editing can also empty a code that finds no row.
void TfrmCadNfop::atualizarRotulos()
{
    descricao(LbIcms, "ICMSTRIB", "RTC_CODIGO", "RTC_DESCRICAO", DBEdRTC_CODIGO, "RTC_CODIGO");
    descricao(LbIpi, "IPITRIB", "RTI_CODIGO", "RTI_DESCRICAO", DBEdRTI_CODIGO, "RTI_CODIGO");
    descricao(LbMovimento, "ESTOQUE_MOVIMENTO_TIPO", "EMT_REGISTRO", "EMT_DESCRICAO", DBEdEMT_REGISTRO,
              "EMT_REGISTRO");
    const bool temRegistro = QuNatureza->isOpen() && !QuNatureza->isEmpty();
    const QString tipo =
        temRegistro ? QuNatureza->value(QStringLiteral("RTC_TIPO")).toString().left(1) : QString();
    // Only the first character is compared, so "2 " selects the entry with data "2". An unknown or
    // missing type gives -1 from findData, which max turns into 0, the blank entry.
    DBCoBoRtcTipo->setCurrentIndex(std::max(0, DBCoBoRtcTipo->findData(tipo)));
}

// The labels are worked out again when the accounting page is shown, because the textChanged
// handler reads the text as a reduced code, while a stored value is the full account.
// descricaoConta looks up the text as it stands.
void TfrmCadNfop::PaCoPadraoChange()
{
    if (PaCoPadrao->currentWidget() != TaShContabil)
        return;
    for (auto it = contas_.cbegin(); it != contas_.cend(); ++it)
        it.value().rotulo->setText(NatureRules::descricaoConta(it.value().edit->text()));
}

// Replaces a typed or picked code by the full account in the record, the edit and the label. Input
// that completarConta can't resolve changes nothing.
void TfrmCadNfop::completar(const QString& coluna, const QString& texto)
{
    const auto completada = NatureRules::completarConta(texto);
    if (!completada)
        return;
    QuNatureza->setValue(coluna, completada->conta);
    contas_.value(coluna).edit->setText(completada->conta);
    // Must come after setText: that call fires textChanged, whose handler reads the full account
    // as a reduced code and may blank the label.
    contas_.value(coluna).rotulo->setText(completada->descricao);
}

void TfrmCadNfop::dbedtVlrOperCredExit(const QString& coluna)
{
    // Leaving the edit by way of the cancel button must not rewrite the account that is about to
    // be discarded.
    if (!QuNatureza->isEditing() || QApplication::focusWidget() == BtnCancelar)
        return;
    bool contabil = false;
    try {
        // The setting is read afresh on each exit instead of taken from contabil_, which holds the
        // value from when the form was built. If the reading fails, the text stays as typed.
        contabil = NatureRules::integraContabilidade(configuracaoEmpresa().CECODEMP);
    } catch (const std::exception&) {
        return;
    }
    if (contabil)
        completar(coluna, contas_.value(coluna).edit->text());
}

void TfrmCadNfop::btnClickCred_Deb(const QString& coluna)
{
    if (!QuNatureza->isEditing())
        return;
    // pesquisaPlano is a replaceable callable that starts as PesquisarPlanoContas. Having none, or
    // getting an empty result, leaves the account as it is.
    const QString escolhida = pesquisaPlano ? pesquisaPlano() : QString();
    if (!escolhida.isEmpty())
        completar(coluna, escolhida);
}

void TfrmCadNfop::novoRegistro()
{
    // A new nature starts as not for final consumption, so the check box has a defined value even
    // if it is never touched.
    QuNatureza->setValue(QStringLiteral("NO_CONSUMIDOR"), QStringLiteral("N"));
    // Enabled before the focus call, since a disabled widget can't take the focus. A new record
    // starts at the code, although the form's first field is the description.
    DBEdCodigo->setEnabled(true);
    DBEdCodigo->setFocus();
}

bool TfrmCadNfop::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("NATUREZAOPE");
    teste.campo = QStringLiteral("NO_CODIGO");
    // The text of the edit is tested, not the field in the record. No company is set, so the test
    // isn't narrowed to one.
    teste.valor = DBEdCodigo->text();
    teste.mensagem = QString::fromUtf8("Natureza de Operação já cadastrada.");
    teste.tipo = MessageKind::Error;
    // testarDuplicidade returns true when the code is free; otherwise the focus goes back to the
    // code so it can be changed.
    if (testarDuplicidade(teste))
        return true;
    DBEdCodigo->setFocus();
    return false;
}

QVariant TfrmCadNfop::pesquisar()
{
    return ui::RegistryRecord::chaveInteira(PesquisaNaturezaOperacao());
}

// Child objects are deleted only by the base destructor, after members such as contas_ are gone.
// Closing the data set here lets its signals run while those members can still be used.
TfrmCadNfop::~TfrmCadNfop()
{
    // Closed while the form's own slots and labels still exist.
    QuNatureza->close();
}

}  // namespace kv::registries
