/*
 * Edits one quality certificate at a time. c_ holds the record on screen, a header map plus the
 * specification lines; mostrar copies it to the widgets and coletar reads them back before a save.
 * modo_ drives the form: 0 shows a record, 1 enters a new one and 2 changes an existing one. The
 * invoice, product and technician handlers write their results straight into the header, and the
 * product lookup needs the invoice key that the invoice handlers put there. Checks, lookups and
 * storage are left to QualityCertificates.
 */
#include "invoicing/forms/TfrmCertificadoQualidade.h"
#include "db/BrazilianNumber.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {

// Holds the one report viewer shared by every form of this class. The function-local static is
// built on first use, so setPreview may be called before a form exists.
std::function<void(const ui::ReportDocument&)>& previewCertificado()
{
    static std::function<void(const ui::ReportDocument&)> f;
    return f;
}

// Title of most message boxes, read from the company configuration at each call, so a changed
// caption shows in the next message.
QString modulo()
{
    return configuracaoEmpresa().caption;
}

// A null date gives an empty text, which leaves the edit or label blank.
QString textoData(const QVariant& v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// Replaces the report viewer for all forms at once. An empty function brings back the built-in
// preview, because imprimir tests it before the call.
void TfrmCertificadoQualidade::setPreview(std::function<void(const ui::ReportDocument&)> p)
{
    previewCertificado() = std::move(p);
}

// Builds the widgets, connects them, loads the menu rights and ends in the empty display state.
// The edits are children of dados, so estado can enable or disable the whole entry area in one
// step.
TfrmCertificadoQualidade::TfrmCertificadoQualidade(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmCertificadoQualidade"));
    setWindowTitle(QStringLiteral("Certificados de Qualidade"));
    auto* root = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    btEditar = new QPushButton(QStringLiteral("&Editar"), this);
    btExcluir = new QPushButton(QStringLiteral("E&xcluir"), this);
    btLocalizar = new QPushButton(QStringLiteral(" &Localizar "), this);
    for (QPushButton* b : {btIncluir, btEditar, btExcluir, btLocalizar})
        barra->addWidget(b);
    barra->addStretch();
    root->addLayout(barra);
    dados = new QWidget(this);
    auto* g = new QGridLayout(dados);
    // A limit of 0 keeps the default length of QLineEdit; the other limits cap what can be typed.
    auto campo = [this](int max = 0) {
        auto* e = new QLineEdit(dados);
        if (max > 0)
            e->setMaxLength(max);
        return e;
    };
    edAno = campo(4);
    edNumero = campo(6);
    edNota = campo(6);
    edProduto = campo(13);
    edLote = campo(20);
    edCaixa = campo(20);
    edNfEntrada = campo(10);
    edDataEntrada = campo();
    // With this mask an untouched date reads back as "//", not as an empty text. coletar relies on
    // the date conversion failing for it.
    edDataEntrada->setInputMask(QStringLiteral("99/99/9999;_"));
    edQtdEntrada = campo();
    edUndEntrada = campo(3);
    edTecnico = campo(4);
    edObs1 = campo(100);
    edObs2 = campo(100);
    lbCliente = new QLabel(dados);
    lbProduto = new QLabel(dados);
    lbTecnico = new QLabel(dados);
    lbSaida = new QLabel(dados);
    cbSituacao = new QComboBox(dados);
    // The index in this list is what SITUACAO stores: 0, 1 or 2 from top to bottom. Changing the
    // order would change the meaning of saved certificates.
    cbSituacao->addItems({QStringLiteral("Aprovado sem Restrição"), QStringLiteral("Aprovado Condicional"),
                          QStringLiteral("Reprovado")});
    int r = 0;
    // Takes r by reference, so a label lands on the row being filled; each ++r below starts the
    // next row for labels and edits alike.
    auto rotulo = [&](const QString& t, int col) { g->addWidget(new QLabel(t, dados), r, col); };
    rotulo(QStringLiteral("Ano"), 0);
    g->addWidget(edAno, r, 1);
    rotulo(QStringLiteral("Número"), 2);
    g->addWidget(edNumero, r, 3);
    ++r;
    rotulo(QStringLiteral("Nº Nota Saída"), 0);
    g->addWidget(edNota, r, 1);
    g->addWidget(lbCliente, r, 2, 1, 2);
    g->addWidget(lbSaida, r, 4, 1, 2);
    ++r;
    rotulo(QStringLiteral("Produto"), 0);
    g->addWidget(edProduto, r, 1);
    g->addWidget(lbProduto, r, 2, 1, 4);
    ++r;
    rotulo(QStringLiteral("Lote"), 0);
    g->addWidget(edLote, r, 1);
    rotulo(QStringLiteral("Caixa"), 2);
    g->addWidget(edCaixa, r, 3);
    ++r;
    rotulo(QStringLiteral("Nº Nota Entrada"), 0);
    g->addWidget(edNfEntrada, r, 1);
    rotulo(QStringLiteral("Data"), 2);
    g->addWidget(edDataEntrada, r, 3);
    rotulo(QStringLiteral("Quantidade"), 4);
    g->addWidget(edQtdEntrada, r, 5);
    rotulo(QStringLiteral("Und"), 6);
    g->addWidget(edUndEntrada, r, 7);
    ++r;
    rotulo(QStringLiteral("Situação"), 0);
    g->addWidget(cbSituacao, r, 1, 1, 2);
    rotulo(QStringLiteral("Técnico Responsável"), 3);
    g->addWidget(edTecnico, r, 4);
    g->addWidget(lbTecnico, r, 5, 1, 3);
    ++r;
    auto* obs = new QLabel(QStringLiteral("&Observação"), dados);
    obs->setBuddy(edObs1);
    g->addWidget(obs, r, 0);
    g->addWidget(edObs1, r, 1, 1, 7);
    ++r;
    g->addWidget(edObs2, r, 1, 1, 7);
    ++r;
    grade = new QTableWidget(0, 2, dados);
    grade->setHorizontalHeaderLabels({QStringLiteral("Especificação"), QStringLiteral("Encontrado")});
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setColumnWidth(0, 380);
    grade->setToolTip(QStringLiteral("F4 - Exclui Item"));
    g->addWidget(grade, r, 0, 1, 8);
    root->addWidget(dados, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {btImprimir, btGravar, btCancelar, btSair})
        rodape->addWidget(b);
    root->addLayout(rodape);
    resize(900, 640);

    connect(btIncluir, &QPushButton::clicked, this, &TfrmCertificadoQualidade::incluir);
    connect(btEditar, &QPushButton::clicked, this, &TfrmCertificadoQualidade::editar);
    connect(btExcluir, &QPushButton::clicked, this, &TfrmCertificadoQualidade::excluir);
    // The key found by the search is loaded. If registro comes back empty it converts to 0, and
    // the form is then cleared.
    connect(btLocalizar, &QPushButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaCertificadoQualidade(QString(), codigo, registro);
        LocalizarRegistro(registro.trimmed().toInt());
    });
    connect(btGravar, &QPushButton::clicked, this, &TfrmCertificadoQualidade::gravar);
    connect(btCancelar, &QPushButton::clicked, this, &TfrmCertificadoQualidade::cancelar);
    connect(btImprimir, &QPushButton::clicked, this, &TfrmCertificadoQualidade::imprimir);
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    // editingFinished comes with Enter or when the edit loses the focus. The result of the
    // validators is not used here; a refusal shows its message and puts the focus back on an edit.
    connect(edNumero, &QLineEdit::editingFinished, this, &TfrmCertificadoQualidade::validarNumero);
    connect(edNota, &QLineEdit::editingFinished, this, &TfrmCertificadoQualidade::validarNota);
    connect(edProduto, &QLineEdit::editingFinished, this, &TfrmCertificadoQualidade::validarProduto);
    connect(edTecnico, &QLineEdit::editingFinished, this, [this] {
        // Only the name: the rest of what was typed stays as it is.
        const int u = edTecnico->text().trimmed().toInt();
        // Zero, blank or non-numeric input leaves the technician already in the header and the
        // name on screen as they were.
        if (u > 0) {
            c_.header.insert(QStringLiteral("USUARIO"), u);
            lbTecnico->setText(PegarNomeUsuario(u));
        }
    });
    ui::adicionarPesquisa(edNota, QStringLiteral("SpBtNota"), [this] { pesquisarNota(); });
    ui::adicionarPesquisa(edProduto, QStringLiteral("SpBtProduto"), [this] { pesquisarProduto(); });
    ui::adicionarPesquisa(edTecnico, QStringLiteral("SpBtTecnico"), [this] { pesquisarTecnico(); });
    ui::enterAvancaCampo(this);
    // After the second observation line comes the line grid.
    setTabOrder(edObs2, grade);
    // Qt runs the filter installed last first, so teclaDaGrade sees the grid's keys before any
    // filter put on the grid earlier.
    grade->installEventFilter(this);
    // A cell editor is a descendant of the grid, so moving between the grid and its editor does
    // not count as leaving. When the application loses the focus the new widget is null, which
    // does count, and the current line is settled then too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const auto naGrade = [this](QWidget* w) { return w && (w == grade || grade->isAncestorOf(w)); };
        if (modo_ != 0 && naGrade(antes) && !naGrade(agora))
            assentarLinha();
    });
    // The running menu item's rights, as the menu loaded them.
    direitos_ = users::configModulos();
    // Must follow the loading of direitos_, because the call ends in estado, which sets the
    // buttons from those rights.
    LocalizarRegistro(0);
}

// Runs estado again with the current mode, so the buttons follow the new rights without disturbing
// an edit in progress.
void TfrmCertificadoQualidade::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    estado(modo_);
}

// Zero and negative codes give an empty name without a lookup.
QString TfrmCertificadoQualidade::PegarNomeUsuario(int usuario) const
{
    return usuario > 0 ? QualityCertificates::nomeUsuario(usuario) : QString();
}

// The single place that changes modo_ and the widgets that depend on it. The rights count only in
// mode 0; during an edit only saving and cancelling are offered, and btSair is disabled until one
// of them ends it.
void TfrmCertificadoQualidade::estado(int modo)
{
    modo_ = modo;
    const bool editando = modo != 0;
    dados->setEnabled(editando);
    // Year and number can be typed only for a new certificate; in mode 2 they stay as loaded.
    edAno->setEnabled(modo == 1);
    edNumero->setEnabled(modo == 1);
    btGravar->setEnabled(editando);
    btCancelar->setEnabled(editando);
    btSair->setEnabled(!editando);
    btIncluir->setEnabled(!editando && direitos_.Incluir);
    btEditar->setEnabled(!editando && direitos_.Editar);
    btExcluir->setEnabled(!editando && direitos_.Excluir);
    btLocalizar->setEnabled(!editando && direitos_.Localizar);
    grade->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// Replaces the record in memory, so unsaved input is dropped. A key of 0 or less gives an empty
// certificate, which is how the constructor, cancelar and excluir clear the form.
void TfrmCertificadoQualidade::LocalizarRegistro(int chave)
{
    c_ = chave > 0 ? QualityCertificates::carregar(chave) : QualityCertificate();
    mostrar();
    estado(0);
}

// Fills every widget from c_, so c_ must be complete before the call. setText does not emit
// editingFinished, so showing a record does not start the validators.
void TfrmCertificadoQualidade::mostrar()
{
    const QVariantMap& h = c_.header;
    // A column missing from the header gives an invalid value and so an empty text; an empty
    // certificate therefore blanks the edits.
    auto t = [&h](const char* c) { return h.value(QLatin1String(c)).toString().trimmed(); };
    edAno->setText(t("ANO"));
    edNumero->setText(t("NUMERO"));
    edNota->setText(t("NF_NUMERO"));
    edProduto->setText(t("IT_PRODUTO"));
    lbProduto->setText(t("IT_DESCRICAO"));
    // Date, three spaces, quantity and unit in one label: without a date, a quantity of 12 and the
    // unit KG show as "   12 KG".
    lbSaida->setText(textoData(h.value(QStringLiteral("DATA_SAIDA"))) + "   " + t("QTD_SAIDA") + " " +
                     t("UND_SAIDA"));
    edLote->setText(t("LOTE"));
    edCaixa->setText(t("CAIXA"));
    edNfEntrada->setText(t("NF_ENTRADA"));
    edDataEntrada->setText(textoData(h.value(QStringLiteral("DATA_ENTRADA"))));
    edQtdEntrada->setText(t("QTD_ENTRADA"));
    edUndEntrada->setText(t("UND_ENTRADA"));
    edTecnico->setText(t("USUARIO"));
    edObs1->setText(t("OBS1"));
    edObs2->setText(t("OBS2"));
    // A header without SITUACAO shows the first entry, index 0.
    cbSituacao->setCurrentIndex(
        h.contains(QStringLiteral("SITUACAO")) ? h.value(QStringLiteral("SITUACAO")).toInt() : 0);
    lbCliente->setText(QString());
    // The customer's name is looked up by invoice number at each display. Without a number there
    // is no lookup and the label stays blank.
    if (!h.value(QStringLiteral("NF_NUMERO")).isNull()) {
        if (const auto n = QualityCertificates::notaDeVenda(h.value(QStringLiteral("NF_NUMERO")).toInt()))
            lbCliente->setText(n->value(QStringLiteral("CL_RAZAO")).toString());
    }
    lbTecnico->setText(PegarNomeUsuario(h.value(QStringLiteral("USUARIO")).toInt()));
    mostrarLinhas();
}

// Rebuilds the grid from c_.linhas, with row i showing line i. Text typed since the last lerLinhas
// is overwritten, so callers that keep the user's typing read the grid first.
void TfrmCertificadoQualidade::mostrarLinhas()
{
    grade->setRowCount(int(c_.linhas.size()));
    for (int i = 0; i < c_.linhas.size(); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(c_.linhas[i].descricao));
        grade->setItem(i, 1, new QTableWidgetItem(c_.linhas[i].situacao));
    }
}

// Reads the grid back row by row. A cell that was never filled has no item and counts as empty
// text. Blank rows are kept, so a grid row number stays valid as an index into c_.linhas.
void TfrmCertificadoQualidade::lerLinhas()
{
    c_.linhas.clear();
    for (int i = 0; i < grade->rowCount(); ++i)
        c_.linhas << CertificateLine{grade->item(i, 0) ? grade->item(i, 0)->text() : QString(),
                                     grade->item(i, 1) ? grade->item(i, 1)->text() : QString()};
}

// The start values come from novo, given the current date and time. estado(1) must come before
// setFocus, since a disabled edit cannot take the focus.
void TfrmCertificadoQualidade::incluir()
{
    c_ = QualityCertificates::novo(QDateTime::currentDateTime());
    mostrar();
    lbTecnico->clear();
    estado(1);
    edAno->setFocus();
}

// Without a loaded record the header is empty and the button does nothing.
void TfrmCertificadoQualidade::editar()
{
    if (c_.header.isEmpty())
        return;
    estado(2);
}

// A new certificate is refused on any error reported for its number; an existing one only when the
// number is blank. In mode 0 nothing is checked.
bool TfrmCertificadoQualidade::validarNumero()
{
    if (modo_ == 0)
        return true;
    // A blank number is passed as null, while text that is not a number becomes 0, so the check
    // can tell the two apart.
    const QVariant numero =
        edNumero->text().trimmed().isEmpty() ? QVariant() : QVariant(edNumero->text().trimmed().toInt());
    const auto erro = QualityCertificates::verificarNumero(
        edAno->text().toInt(), numero, c_.header.value(QStringLiteral("CQ_REGISTRO")).toInt());
    if (erro && (modo_ == 1 || numero.isNull())) {
        MessageService::error(modulo(), *erro);
        edNumero->setFocus();
        return false;
    }
    return true;
}

// A blank number passes without a lookup. Otherwise the invoice must be found as a sales invoice
// before its data enters the header.
bool TfrmCertificadoQualidade::validarNota()
{
    if (edNota->text().trimmed().isEmpty())
        return true;
    const auto nota = QualityCertificates::notaDeVenda(edNota->text().trimmed().toInt());
    if (!nota) {
        MessageService::error(modulo(), QStringLiteral("A nota informada não é uma nota de venda."));
        edNota->setFocus();
        return false;
    }
    aplicarNota(*nota);
    return true;
}

// Copies the invoice's key columns to the header under the same names and its issue date as
// DATA_SAIDA. NF_REGISTRO set here is what the product lookups use, so the invoice has to be
// chosen before the product.
void TfrmCertificadoQualidade::aplicarNota(const QVariantMap& nota)
{
    for (const char* col : {"CECODEMP", "CFCODIGO", "NF_REGISTRO", "NF_NUMERO"})
        c_.header.insert(QLatin1String(col), nota.value(QLatin1String(col)));
    c_.header.insert(QStringLiteral("DATA_SAIDA"), nota.value(QStringLiteral("NF_DTAEMISSAO")));
    lbCliente->setText(nota.value(QStringLiteral("CL_RAZAO")).toString());
}

void TfrmCertificadoQualidade::pesquisarNota()
{
    QString codigo, registro;
    ui::PesquisaNotaSaida(QString(), codigo, QString(), registro);
    // No key came back from the search, so the current invoice stays.
    if (registro.trimmed().toInt() <= 0)
        return;
    // The search result is looked up by record key, not by the number validarNota uses; the number
    // is put in the edit only once the invoice is accepted.
    const auto nota = QualityCertificates::notaDeVendaPorRegistro(registro.trimmed().toInt());
    if (!nota) {
        MessageService::error(modulo(), QStringLiteral("A nota informada não é uma nota de venda."));
        edNota->setFocus();
        return;
    }
    aplicarNota(*nota);
    edNota->setText(nota->value(QStringLiteral("NF_NUMERO")).toString());
}

// Offers the items of the chosen invoice, so it stops with a message while the header has no
// invoice key.
void TfrmCertificadoQualidade::pesquisarProduto()
{
    const int nf = c_.header.value(QStringLiteral("NF_REGISTRO")).toInt();
    if (nf <= 0) {
        MessageService::error(modulo(), QStringLiteral("Informe uma nota válida!"));
        edNota->setFocus();
        return;
    }
    QString codigo, registro;
    ui::PesquisaItemNotaSaida(QString(), codigo, QString::number(nf), configuracaoEmpresa().CECODEMP,
                              registro);
    // For this search registro carries the item's number within the invoice. Picking nothing gives
    // an empty map and ends in the same message as an item that is not found.
    const QVariantMap item = registro.trimmed().toInt() > 0
                                 ? QualityCertificates::itemDaNotaPorNumero(nf, registro.trimmed().toInt())
                                 : QVariantMap();
    if (item.isEmpty()) {
        MessageService::error(modulo(), QStringLiteral("Não existem itens da nota informada!"));
        edNota->setFocus();
        return;
    }
    edProduto->setText(item.value(QStringLiteral("IT_PRODUTO")).toString());
    copiarItem(item);
}

void TfrmCertificadoQualidade::pesquisarTecnico()
{
    QString codigo, registro;
    ui::PesquisaUsuario(QString(), codigo, registro);
    // The user's code is taken from codigo here, not from registro as in the other searches.
    const int u = codigo.trimmed().toInt();
    if (u <= 0)
        return;
    c_.header.insert(QStringLiteral("USUARIO"), u);
    edTecnico->setText(QString::number(u));
    lbTecnico->setText(PegarNomeUsuario(u));
}

// The typed product must be an item of the invoice in the header, not just a known product.
bool TfrmCertificadoQualidade::validarProduto()
{
    if (edProduto->text().trimmed().isEmpty())
        return true;
    const QVariantMap item = QualityCertificates::itemDaNota(
        c_.header.value(QStringLiteral("NF_REGISTRO")).toInt(), edProduto->text());
    if (item.isEmpty()) {
        MessageService::error(modulo(), QStringLiteral("O produto informado não existe."));
        edProduto->setFocus();
        return false;
    }
    copiarItem(item);
    return true;
}

// Only a new certificate takes the item's data and lines. In mode 2 just the description label
// changes, so the saved item and lines stay as they are.
void TfrmCertificadoQualidade::copiarItem(const QVariantMap& item)
{
    lbProduto->setText(item.value(QStringLiteral("IT_DESCRICAO")).toString());
    if (modo_ != 1)
        return;
    for (const char* col : {"IT_NUMERO", "IT_PRODUTO", "PR_REGISTRO", "IT_DESCRICAO"})
        c_.header.insert(QLatin1String(col), item.value(QLatin1String(col)));
    c_.header.insert(QStringLiteral("UND_SAIDA"), item.value(QStringLiteral("IT_UNIDADE")));
    c_.header.insert(QStringLiteral("QTD_SAIDA"), item.value(QStringLiteral("IT_QUANTIDADE")));
    // The earlier certificate's lines replace these in the form only; the
    // save writes them.
    const QList<CertificateLine> copia =
        QualityCertificates::especificacoesDoProduto(item.value(QStringLiteral("PR_REGISTRO")).toInt());
    // A product without earlier lines leaves the lines on screen alone.
    if (!copia.isEmpty()) {
        c_.linhas = copia;
        mostrarLinhas();
    }
}

// Appends a blank line and selects its first cell. The grid is read first, or the rebuild would
// lose what was typed; if the new line is refused, the grid stays untouched.
bool TfrmCertificadoQualidade::novaLinha()
{
    lerLinhas();
    if (const auto erro = QualityCertificates::adicionarLinha(c_.linhas, {})) {
        MessageService::error(modulo(), *erro);
        return false;
    }
    mostrarLinhas();
    grade->setCurrentCell(int(c_.linhas.size()) - 1, 0);
    return true;
}

// Copies the edits into the header before a save. The invoice, item and technician keys are not
// read here, because their handlers have already put them there.
void TfrmCertificadoQualidade::coletar()
{
    QVariantMap& h = c_.header;
    h.insert(QStringLiteral("ANO"), edAno->text().trimmed().toInt());
    // A blank number is stored as null, not 0; gravar tests for that null to decide where to put
    // the focus.
    h.insert(QStringLiteral("NUMERO"), edNumero->text().trimmed().isEmpty()
                                           ? QVariant()
                                           : QVariant(edNumero->text().trimmed().toInt()));
    h.insert(QStringLiteral("LOTE"), edLote->text());
    h.insert(QStringLiteral("CAIXA"), edCaixa->text());
    h.insert(QStringLiteral("NF_ENTRADA"), edNfEntrada->text());
    const QDate de = QDate::fromString(edDataEntrada->text(), QStringLiteral("dd/MM/yyyy"));
    // An unfinished or impossible date, such as 31/02 of any year, fails the conversion and is
    // stored as null.
    h.insert(QStringLiteral("DATA_ENTRADA"),
             de.isValid() ? QVariant(QDateTime(de, QTime(0, 0))) : QVariant());
    const auto q = db::BrazilianNumber::decimal(edQtdEntrada->text());
    // A quantity that cannot be read as a number is stored as null.
    h.insert(QStringLiteral("QTD_ENTRADA"), q ? QVariant(q->toDouble()) : QVariant());
    h.insert(QStringLiteral("UND_ENTRADA"), edUndEntrada->text());
    h.insert(QStringLiteral("SITUACAO"), cbSituacao->currentIndex());
    h.insert(QStringLiteral("OBS1"), edObs1->text());
    h.insert(QStringLiteral("OBS2"), edObs2->text());
    lerLinhas();
}

// Removes the current line if its description is blank; other lines are not touched. It runs when
// the focus leaves the grid and before a save. The grid must be read first so that the current row
// matches an index in c_.linhas.
void TfrmCertificadoQualidade::assentarLinha()
{
    lerLinhas();
    const int r = grade->currentRow();
    if (r >= 0 && r < c_.linhas.size() && c_.linhas.at(r).descricao.trimmed().isEmpty()) {
        c_.linhas.removeAt(r);
        mostrarLinhas();
    }
}

// Handles a key pressed on the grid during an edit. True means the key is used up and the table
// never sees it; false hands it on.
bool TfrmCertificadoQualidade::teclaDaGrade(int tecla)
{
    const int r = grade->currentRow();
    // False when no row is current or the cell was never filled, so the cases below can use it as
    // their guard before touching row r.
    const auto comDescricao = [this, r] {
        return r >= 0 && grade->item(r, 0) && !grade->item(r, 0)->text().trimmed().isEmpty();
    };
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With two columns, Enter in column 0 moves to column 1, since 0 < 1. In column 1 it opens
        // a new line if the description is filled, and otherwise goes on to the next field, which
        // is how the user leaves the grid.
        if (r >= 0 && grade->currentColumn() < grade->columnCount() - 1)
            grade->setCurrentCell(r, grade->currentColumn() + 1);
        else if (comDescricao())
            novaLinha();
        else
            kv::ui::avancarCampo(this);
        return true;
    case Qt::Key_Tab:
        // Tab leaves the grid instead of moving from cell to cell.
        kv::ui::avancarCampo(this);
        return true;
    case Qt::Key_Backtab:
        focusPreviousChild();
        return true;
    case Qt::Key_F4:
        // Only a line with a description, and not while a cell is edited.
        if (comDescricao()) {
            lerLinhas();
            c_.linhas.removeAt(r);
            mostrarLinhas();
            // Keeps the selection near the removed line: deleting row 2 of three leaves two lines,
            // and min(2, 1) selects row 1. Removing the only line gives -1, which means no current
            // cell.
            grade->setCurrentCell(std::min(r, int(c_.linhas.size()) - 1), 0);
        }
        return true;
    case Qt::Key_Escape:
        // A line begun and left blank is given up.
        if (r >= 0 && !comDescricao()) {
            lerLinhas();
            c_.linhas.removeAt(r);
            mostrarLinhas();
        }
        return true;
    case Qt::Key_End:
        // Takes the first enabled button. btGravar leads the list and estado enables it during an
        // edit, so the focus lands there.
        for (QPushButton* b : {btGravar, btImprimir, btSair})
            if (b->isEnabled()) {
                b->setFocus();
                break;
            }
        return true;
    default:
        return false;
    }
}

// With modo_ at 0 the grid keeps its normal key handling.
bool TfrmCertificadoQualidade::eventFilter(QObject* watched, QEvent* event)
{
    // Keys reach the grid itself only while no cell is being edited.
    if (watched == grade && event->type() == QEvent::KeyPress && modo_ != 0)
        return teclaDaGrade(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Insert works under the same condition as btIncluir: no edit in progress and the right to add.
void TfrmCertificadoQualidade::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && btIncluir->isEnabled()) {
        incluir();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Settles the current line, collects the edits, checks and then stores. On any failure the mode is
// unchanged, so the user's input stays on screen for correction.
bool TfrmCertificadoQualidade::gravar()
{
    assentarLinha();
    coletar();
    if (const auto erro = QualityCertificates::verificar(c_)) {
        // A missing number sends the focus to its edit; any other complaint sends it to the grid.
        if (c_.header.value(QStringLiteral("NUMERO")).isNull()) {
            MessageService::warning(QStringLiteral("Atenção!"), *erro);
            edNumero->setFocus();
        } else {
            MessageService::warning(modulo(), *erro);
            grade->setFocus();
        }
        return false;
    }
    try {
        // The returned key goes into the header, so editing, deleting or printing right afterwards
        // works on the stored record. If the call throws, the header keeps its earlier key.
        c_.header.insert(QStringLiteral("CQ_REGISTRO"), QualityCertificates::gravar(c_));
    } catch (const CertificateRefused& e) {
        // Handlers are tried in order, so this one stands before the general one; it shows the
        // refusal's own text instead of the generic message.
        MessageService::error(modulo(), e.mensagem());
        edNumero->setFocus();
        return false;
    } catch (const std::exception&) {
        MessageService::error(modulo(), QStringLiteral("Não foi possível Gravar este registro no momento."));
        return false;
    }
    estado(0);
    return true;
}

// Clears the form; a certificate that was being changed is not loaded again.
void TfrmCertificadoQualidade::cancelar()
{
    LocalizarRegistro(0);
}

// A certificate that is empty or not yet saved has no positive key, so there is nothing to delete
// and no question is asked.
void TfrmCertificadoQualidade::excluir()
{
    const int k = c_.header.value(QStringLiteral("CQ_REGISTRO")).toInt();
    if (k <= 0)
        return;
    if (MessageService::question(modulo(), QStringLiteral("Deseja realmente excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        QualityCertificates::excluir(k);
    } catch (const std::exception&) {
        MessageService::error(QStringLiteral("Atenção!"),
                              QStringLiteral("Não foi possível Excluir este registro no momento."));
        // After a failed deletion the record stays on screen; only a successful one clears the
        // form.
        return;
    }
    LocalizarRegistro(0);
}

// Only the key is passed on, so changes on screen that are not yet saved are not handed to the
// report. A refusal is shown to the user as a message.
void TfrmCertificadoQualidade::imprimir()
{
    try {
        const ui::ReportDocument doc =
            QualityCertificates::imprimir(c_.header.value(QStringLiteral("CQ_REGISTRO")).toInt());
        if (previewCertificado())
            previewCertificado()(doc);
        else
            ui::TFrmQckrptPreview::MostrarRelatorio(doc);
    } catch (const CertificateRefused& e) {
        MessageService::error(modulo(), e.mensagem());
    }
}

}  // namespace kv::invoicing
