/*
 * Gathers the filters for printing duplicatas or, with ModoDuplicata false, faturas, and prints
 * them as text or graphics. Codes are resolved as their edits are left or through the searches,
 * leaving CodigoCliente and RegistroConta for filtro to use. BitBtnImprimirClick checks the user's
 * access to the company, builds the filter, insists on at least one narrowing field and then
 * branches to imprimirMatricial or imprimirGrafico. showEvent adapts labels, visible fields and
 * the warning text to the mode, so it must run before printing.
 */
#include "finance/receivables/forms/TFrmImprimeDuplicata.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/TextPrinter.h"
#include "finance/receivables/DuplicataLayout.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/forms/FormFields.h"
#include "ui/forms/ReportPrinterBox.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgaShowP.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

namespace {

QString modulo()
{
    return configuracaoEmpresa().caption;
}

// The button takes no focus, so clicking it does not end the editing of the code beside it and
// trigger a lookup before the search opens.
QToolButton* busca(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* rotuloDuplicata(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(260);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// Restricts an edit to digits, empty text included. The validator is a child of the edit and goes
// away with it.
void soDigitos(QLineEdit* e)
{
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
}

}  // namespace

TFrmImprimeDuplicata::TFrmImprimeDuplicata(bool modoDuplicata, QWidget* parent)
    : QDialog(parent), ModoDuplicata(modoDuplicata)
{
    setObjectName(modoDuplicata ? QStringLiteral("FmImprimeDuplicata") : QStringLiteral("FmImprimeFatura"));
    setWindowTitle(QString::fromUtf8("Impressão de Duplicata"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    // Next free grid row, advanced by campoBusca and by each block below; the order of the calls
    // is the order on screen.
    int linha = 0;
    // A row of a code edit, its search button (F2 in the edit) and the name found.
    auto campoBusca = [&](const char* rotuloTexto, QLineEdit*& e, QToolButton*& b, QLabel*& st, const char* ne,
                          const char* nb, const char* ns, int largura) {
        // e, b and st are references to the form's own pointers, so each call fills three members
        // as well as placing the widgets.
        e = campos::edit(this, ne, largura);
        e->setFixedWidth(60);
        b = busca(this, nb);
        st = rotuloDuplicata(this, ns);
        g->addWidget(new QLabel(QString::fromUtf8(rotuloTexto), this), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(b, linha, 2);
        g->addWidget(st, linha, 3, 1, 3);
        e->installEventFilter(this);
        ++linha;
    };
    auto empresa = [&](const char* rotuloTexto, QLineEdit*& e, QToolButton*& b, QLabel*& st, const char* ne,
                       const char* nb, const char* ns) {
        campoBusca(rotuloTexto, e, b, st, ne, nb, ns, 4);
        // The pointers are copied because the handlers below outlive this call; they capture the
        // widget itself, not the reference parameter.
        QLineEdit* edit = e;
        QLabel* nome = st;
        connect(e, &QLineEdit::textEdited, nome, &QLabel::clear);
        connect(e, &QLineEdit::editingFinished, this, [this, edit] { EmpresaExit(edit); });
        connect(b, &QToolButton::clicked, this, [this, edit] {
            QString codigo, registro;
            ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
            if (!codigo.trimmed().isEmpty()) {
                // Setting the text in code fires neither textEdited nor editingFinished, so the
                // name has to be looked up explicitly.
                edit->setText(codigo.trimmed());
                MostrarEmpresa(edit);
            }
        });
    };
    empresa("Empresa Cabeçalho", maEmpCab, spEmpCab, stEmpCab, "maEmpCab", "spEmpCab", "stEmpCab");
    empresa("Empresa", MaEdEmpresa, SpBtEmpresa, StCecodEmp, "MaEdEmpresa", "SpBtEmpresa", "StCecodEmp");

    campoBusca("Cliente", maCliente, spCliente, stCliente, "maCliente", "spCliente", "stCliente", 6);
    soDigitos(maCliente);

    MaskEdit1 = campos::edit(this, "MaskEdit1");
    MaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
    // The issue date starts as today; the due date below starts empty.
    MaskEdit1->setText(QDate::currentDate().toString(campos::kData));
    MaskEdit2 = campos::edit(this, "MaskEdit2");
    MaskEdit2->setInputMask(QStringLiteral("99/99/9999;_"));
    g->addWidget(new QLabel(QString::fromUtf8("Data de Emissão"), this), linha, 0);
    g->addWidget(MaskEdit1, linha, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Data Vencimento"), this), linha, 3);
    g->addWidget(MaskEdit2, linha, 4);
    ++linha;

    MaskEdit_Dupli_ini = campos::edit(this, "MaskEdit_Dupli_ini", 12);
    MaskEdit_dupli_fim = campos::edit(this, "MaskEdit_dupli_fim", 12);
    for (QLineEdit* e : {MaskEdit_Dupli_ini, MaskEdit_dupli_fim})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // setText moves the cursor to the end, so its position is saved and put back.
            // Inserting b after the A of A1 leaves the cursor at 2, behind the new B, instead of
            // 3. setText does not emit textEdited, so the handler does not call itself.
            const int c = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(c);
        });
    lbDupliIni = new QLabel(QStringLiteral("Duplicata Inicial"), this);
    lbDupliFim = new QLabel(QStringLiteral("Duplicata Final"), this);
    g->addWidget(lbDupliIni, linha, 0);
    g->addWidget(MaskEdit_Dupli_ini, linha, 1, 1, 2);
    g->addWidget(lbDupliFim, linha, 3);
    g->addWidget(MaskEdit_dupli_fim, linha, 4);
    ++linha;

    maReferencia = campos::edit(this, "maReferencia");
    // The mask keeps its slash even when nothing is typed, which is why filtro counts the digits
    // instead of testing for empty text.
    maReferencia->setInputMask(QStringLiteral("99/9999; "));
    lbReferencia = new QLabel(QString::fromUtf8("Mês/Ano"), this);
    cbContrato = new QCheckBox(QStringLiteral("Com contrato"), this);
    cbContrato->setObjectName(QStringLiteral("cbContrato"));
    cbContrato->setChecked(true);
    g->addWidget(lbReferencia, linha, 0);
    g->addWidget(maReferencia, linha, 1, 1, 2);
    g->addWidget(cbContrato, linha, 3);
    ++linha;

    campoBusca("Conta", maCT_Codigo, SpConta, StConta, "maCT_Codigo", "SpConta", "StConta", 9);
    soDigitos(maCT_Codigo);

    auto* modelo = new QGroupBox(QStringLiteral("Modelo"), this);
    modelo->setObjectName(QStringLiteral("rgModelo"));
    auto* lm = new QHBoxLayout(modelo);
    rbGrafico = new QRadioButton(QString::fromUtf8("Gráfico"), modelo);
    rbMatricial = new QRadioButton(QStringLiteral("Matricial"), modelo);
    rbGrafico->setChecked(true);
    lm->addWidget(rbGrafico);
    lm->addWidget(rbMatricial);
    raiz->addWidget(modelo);
    impressora = new ui::ReportPrinterBox(false, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);

    auto* barra = new QHBoxLayout;
    barra->addStretch();
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BitBtnImprimir"));
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("BitBtnSair"));
    barra->addWidget(imprimir);
    barra->addWidget(sair);
    raiz->addLayout(barra);

    // Typing makes the client found earlier invalid at once; the new code counts only after
    // maClienteExit has resolved it.
    connect(maCliente, &QLineEdit::textEdited, this, [this] {
        CodigoCliente = 0;
        stCliente->clear();
    });
    connect(maCliente, &QLineEdit::editingFinished, this, &TFrmImprimeDuplicata::maClienteExit);
    connect(spCliente, &QToolButton::clicked, this, &TFrmImprimeDuplicata::spClienteClick);
    connect(MaskEdit_Dupli_ini, &QLineEdit::editingFinished, this, &TFrmImprimeDuplicata::DupliIniExit);
    connect(MaskEdit_dupli_fim, &QLineEdit::editingFinished, this, &TFrmImprimeDuplicata::DupliFimExit);
    connect(maCT_Codigo, &QLineEdit::editingFinished, this, &TFrmImprimeDuplicata::maCT_CodigoExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmImprimeDuplicata::SpContaClick);
    connect(imprimir, &QPushButton::clicked, this, &TFrmImprimeDuplicata::BitBtnImprimirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);

    const QString atual = configuracaoEmpresa().CECODEMP;
    // A failure to read the layout must not keep the form from opening, so the code falls back to
    // 0. Only the text printing uses it.
    try {
        CodigoLayout = DuplicataPrint::codigoLayout(atual);
    } catch (const std::exception&) {
        CodigoLayout = 0;
    }
    // Both fields start with the current company, and the names are fetched directly because
    // setText does not trigger EmpresaExit.
    maEmpCab->setText(atual);
    MaEdEmpresa->setText(atual);
    MostrarEmpresa(maEmpCab);
    MostrarEmpresa(MaEdEmpresa);
}

// Applies the mode each time the dialog is shown: faturas get the reference and contract fields,
// duplicatas hide them and print without contract. aviso_ names the fields that
// BitBtnImprimirClick accepts in that mode.
void TFrmImprimeDuplicata::showEvent(QShowEvent* e)
{
    const bool fatura = !ModoDuplicata;
    lbReferencia->setVisible(fatura);
    maReferencia->setVisible(fatura);
    cbContrato->setVisible(fatura);
    if (fatura) {
        lbDupliIni->setText(QStringLiteral("Doc. Inicial"));
        lbDupliFim->setText(QStringLiteral("Doc. Final"));
        aviso_ = QString::fromUtf8("Favor informar Cliente, Mês/Ano, Doc. Inicial ou Final.");
    } else {
        cbContrato->setChecked(false);
        aviso_ = QStringLiteral("Favor informar Cliente, Duplicata Inicial ou Final.");
    }
    // Showing the dialog drops the resolved account, so it has to be entered or searched again to
    // take part in the filter.
    RegistroConta = QStringLiteral("0");
    QDialog::showEvent(e);
}

// Shows the company name beside whichever of the two company edits is passed. When no name is
// found it returns false and does not touch the label; the caller decides what follows.
bool TFrmImprimeDuplicata::MostrarEmpresa(QLineEdit* edit)
{
    QLabel* nome = edit == maEmpCab ? stEmpCab : StCecodEmp;
    const QString razao = ReceivableTitleLookups::nomeEmpresa(edit->text().trimmed());
    if (razao.isEmpty())
        return false;
    nome->setText(razao);
    return true;
}

void TFrmImprimeDuplicata::EmpresaExit(QLineEdit* edit)
{
    const QString codigo = edit->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool ok = false;
    const int n = codigo.toInt(&ok);
    // Padded before the lookup, so 7 is searched as 0007; a code that is not a number is searched
    // as typed.
    if (ok)
        edit->setText(StrZero(n, 4));
    // An unknown company is reported and its code removed, so it can't go on into the filter.
    if (!MostrarEmpresa(edit)) {
        ExibirMensagem(1,
                       edit == MaEdEmpresa ? QString::fromUtf8("Empresa não Encontrada.")
                                           : QString::fromUtf8("Empresa não Encontrada"),
                       modulo(), edit);
        edit->clear();
    }
}

// Pads the code to five digits, 42 becoming 00042, and resolves it to CodigoCliente. The lookup
// uses the configured company, not the one typed in MaEdEmpresa.
void TFrmImprimeDuplicata::maClienteExit()
{
    const QString codigo = maCliente->text().trimmed();
    if (codigo.isEmpty())
        return;
    maCliente->setText(StrZero(codigo.toLongLong(), 5));
    const DuplicataPrint::ClienteDuplicata c =
        DuplicataPrint::clientePorReduzido(maCliente->text(), configuracaoEmpresa().CECODEMP);
    CodigoCliente = c.cfcodigo;
    // A cfcodigo of 0 means not found: the edit and the name are emptied without a message, and
    // CodigoCliente is already 0.
    if (c.cfcodigo == 0) {
        maCliente->clear();
        stCliente->clear();
        return;
    }
    stCliente->setText(c.fantasia);
}

// Clears the old code before the search, so cancelling leaves the client edit empty. A chosen code
// goes through maClienteExit like a typed one.
void TFrmImprimeDuplicata::spClienteClick()
{
    maCliente->clear();
    QString codigo, registro;
    ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), codigo, configuracaoEmpresa().CECODEMP, QString(),
                                registro);
    if (codigo.trimmed().isEmpty())
        return;
    maCliente->setText(codigo.trimmed());
    maClienteExit();
}

// Normalises the first number and copies it to the last, so entering one number prints just that
// document: 123 gives 000123 in both fields. Text such as 12A is kept unpadded, and an empty first
// field empties the last one too.
void TFrmImprimeDuplicata::DupliIniExit()
{
    QString t = MaskEdit_Dupli_ini->text().trimmed();
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    if (numero)
        t = StrZero(n, 6);
    MaskEdit_Dupli_ini->setText(t);
    MaskEdit_dupli_fim->setText(t);
}

// Pads only its own field. To print a range the last number is therefore entered after the first:
// leaving the first field again would overwrite it.
void TFrmImprimeDuplicata::DupliFimExit()
{
    bool numero = false;
    const qint64 n = MaskEdit_dupli_fim->text().trimmed().toLongLong(&numero);
    if (numero)
        MaskEdit_dupli_fim->setText(StrZero(n, 6));
}

void TFrmImprimeDuplicata::maCT_CodigoExit()
{
    // Name and registry are dropped before the lookup, so an early return below leaves no account
    // from an earlier code in the filter.
    StConta->clear();
    RegistroConta = QStringLiteral("0");
    const QString codigo = maCT_Codigo->text().trimmed();
    if (codigo.isEmpty())
        return;
    const DuplicataPrint::ContaDuplicata c =
        DuplicataPrint::contaPorCodigo(codigo, configuracaoEmpresa().CECODEMP);
    // The permission is asked only for an account that exists. On refusal the code is removed and
    // the focus returns to the edit, with RegistroConta still at 0.
    if (c.registro != 0 && !users::frmUsuFiles().ValidarConta(QString::number(c.registro))) {
        maCT_Codigo->clear();
        maCT_Codigo->setFocus();
        return;
    }
    if (c.registro == 0) {
        ExibirMensagem(0, QString::fromUtf8("Conta não encontrada."), modulo(), maCT_Codigo);
        return;
    }
    StConta->setText(c.texto);
    RegistroConta = QString::number(c.registro);
}

void TFrmImprimeDuplicata::SpContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    // A cancelled search keeps the account already on the form.
    if (codigo.trimmed().isEmpty())
        return;
    maCT_Codigo->setText(codigo.trimmed());
    const DuplicataPrint::ContaDuplicata c =
        DuplicataPrint::contaPorCodigo(codigo, configuracaoEmpresa().CECODEMP);
    StConta->setText(c.texto);
    RegistroConta = QString::number(c.registro);
}

// Copies the fields into a filter without reporting anything; dates that are empty or incomplete
// go in as invalid QDate values.
DuplicataFilter TFrmImprimeDuplicata::filtro() const
{
    DuplicataFilter f;
    f.empresa = MaEdEmpresa->text().trimmed();
    f.emissao = QDate::fromString(MaskEdit1->text(), campos::kData);
    f.vencimento = QDate::fromString(MaskEdit2->text(), campos::kData);
    // Clearing the edit in code, as spClienteClick does, does not reset CodigoCliente, so an empty
    // field has to count as no client here.
    f.cfcodigo = maCliente->text().trimmed().isEmpty() ? 0 : CodigoCliente;
    f.documentoInicial = MaskEdit_Dupli_ini->text().trimmed();
    f.documentoFinal = MaskEdit_dupli_fim->text().trimmed();
    // The reference counts only when month and year are complete: 03/2024 has six digits and is
    // used, while a half-filled 03/20 has four and is left empty. In duplicata mode it always
    // stays empty.
    if (!ModoDuplicata && SomenteNumeros(maReferencia->text()).size() == 6)
        f.referencia = maReferencia->text();
    f.contaRegistro = RegistroConta.toInt();
    f.modoDuplicata = ModoDuplicata;
    f.comContrato = cbContrato->isChecked();
    return f;
}

// Checks access to the typed company before anything is selected, then prints in the chosen model.
void TFrmImprimeDuplicata::BitBtnImprimirClick()
{
    if (!users::frmUsuFiles().ValidarEmpresa(MaEdEmpresa->text(), MaEdEmpresa, false))
        return;
    const DuplicataFilter f = filtro();
    // Dates, company and account alone are not enough: without a client, a reference or a document
    // number the selection would be too broad, so the warning of the current mode is shown
    // instead.
    if (maCliente->text().trimmed().isEmpty() && f.referencia.isEmpty() && f.documentoInicial.isEmpty() &&
        f.documentoFinal.isEmpty()) {
        ExibirMensagem(0, aviso_, modulo(), nullptr);
        return;
    }
    if (rbMatricial->isChecked())
        imprimirMatricial(f);
    else
        imprimirGrafico(f);
}

// Prints the selected titles as text, either to the printer or, with the preview box checked, to a
// destination that is then displayed.
void TFrmImprimeDuplicata::imprimirMatricial(const DuplicataFilter& f)
{
    const QList<QVariantMap> titulos = DuplicataPrint::selecaoTexto(f);
    if (titulos.isEmpty()) {
        ExibirMensagem(0, QString::fromUtf8("Fatura não encontrada."), modulo(), nullptr);
        return;
    }
    const bool previa = impressora->CBPreview->isChecked();
    QString destino;
    {
        // The stream lives in a block of its own so that it is destroyed, and its output finished,
        // before VisualizarImpressao opens destino.
        TextPrintStream saida;
        try {
            // Mode 2 is used for the preview and 1 for direct printing. A false result ends the
            // printing without a message here, while a PrintError is shown.
            if (!AbrirImpressora(saida, destino, previa ? 2 : 1, 1))
                return;
        } catch (const PrintError& e) {
            MessageService::error(modulo(), QString::fromUtf8(e.what()));
            return;
        }
        DuplicataPrint::imprimirTexto(saida, titulos, CodigoLayout);
    }
    if (previa)
        ui::VisualizarImpressao(destino, 50);
}

// Prints the selected titles through DuplicataLayout and hands the pages to the printer box, which
// here takes the place of the text path's stream and preview.
void TFrmImprimeDuplicata::imprimirGrafico(const DuplicataFilter& f)
{
    const QList<QVariantMap> titulos = DuplicataPrint::selecaoGrafica(f);
    if (titulos.isEmpty()) {
        ExibirMensagem(0, QStringLiteral("Nenhum registro encontrado."), modulo(), nullptr);
        return;
    }
    DuplicataLayout l;
    l.carregarLogo();
    l.ModoDuplicata = ModoDuplicata;
    l.DataEmissao = f.emissao;
    l.ComContrato = cbContrato->isChecked();
    // Both callbacks are set before the pages are built, so messages raised meanwhile reach the
    // user. Those sent to aviso appear as warnings, those sent to erro as plain information.
    l.aviso = [](const QString& t) { MessageService::warning(modulo(), t); };
    l.erro = [](const QString& t) { MessageService::information(QString(), t); };
    // The mode chooses the layout; both take the same list of titles.
    impressora->entregar(ModoDuplicata ? l.duplicata(titulos) : l.fatura(titulos));
}

// Opens the matching search on F2 in the four code edits, where campoBusca installed this filter.
// Handled presses return true and go no further; other keys and events follow the normal path.
bool TFrmImprimeDuplicata::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F2) {
            // The company searches exist only as handlers connected to their buttons, so F2 clicks
            // the button; client and account have methods that can be called directly.
            if (objeto == maEmpCab)
                spEmpCab->click();
            else if (objeto == MaEdEmpresa)
                SpBtEmpresa->click();
            else if (objeto == maCliente)
                spClienteClick();
            else if (objeto == maCT_Codigo)
                SpContaClick();
            else
                return QDialog::eventFilter(objeto, evento);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace kv::finance::receivables
