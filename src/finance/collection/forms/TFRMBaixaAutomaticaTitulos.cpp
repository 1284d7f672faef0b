/*
 * Builds the settlement dialog and stands between its fields and baixa_, the object that does the
 * run. BtnBaixaClick copies the file, the type record and the type code into baixa_, starts the
 * run and then reads back its result, its error field and its lines. Progress returns through a
 * callback set in the constructor. What a run leaves in baixa_ (lines, log and file date) is the
 * source for imprimir, so a report can be printed again with other choices without a second
 * settlement. tipoRegistro_ holds the record behind the typed code and has to stay in step with
 * edtTipo.
 */
#include "finance/collection/forms/TFRMBaixaAutomaticaTitulos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/StoredPictures.h"
#include "finance/collection/RelBaixaAutomaticaTitulos.h"
#include "finance/collection/forms/CamposBoleto.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TDadosUsuario.h"

#include "ui/forms/FormTeardown.h"
#include "ui/forms/PrinterStart.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance_collection {

namespace {

using campos::nomeado;

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto, bool marcada)
{
    auto* c = nomeado<QCheckBox>(pai, nome);
    c->setText(texto);
    c->setChecked(marcada);
    return c;
}

}  // namespace

TFRMBaixaAutomaticaTitulos::TFRMBaixaAutomaticaTitulos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMBaixaAutomaticaTitulos"));
    setWindowTitle(QStringLiteral("Baixa Automatica de Títulos"));
    // Closing hides the dialog without deleting it; whoever holds the form still owns it, together
    // with the results in baixa_.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(560, 400);
    auto* raiz = new QVBoxLayout(this);

    auto* dados = new QGridLayout;
    dados->addWidget(new QLabel(QStringLiteral("Arquivo.:"), this), 0, 0);
    edtArquivo = nomeado<QLineEdit>(this, "edtArquivo");
    dados->addWidget(edtArquivo, 0, 1, 1, 2);
    spArquivo = nomeado<QToolButton>(this, "spArquivo");
    spArquivo->setText(QStringLiteral("..."));
    dados->addWidget(spArquivo, 0, 3);
    dados->addWidget(new QLabel(QStringLiteral("Tipo.:"), this), 1, 0);
    edtTipo = nomeado<QLineEdit>(this, "edtTipo");
    edtTipo->setMaxLength(4);
    edtTipo->setFixedWidth(70);
    // With digits only and at most four of them, the conversion to a number in edtTipoExit has
    // nothing to reject or overflow in typed text. The empty string also passes the pattern and is
    // handled there.
    edtTipo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtTipo));
    dados->addWidget(edtTipo, 1, 1);
    stTipo = nomeado<QLabel>(this, "stTipo");
    stTipo->setFrameShape(QFrame::Panel);
    stTipo->setFrameShadow(QFrame::Sunken);
    dados->addWidget(stTipo, 1, 2);
    spTipo = nomeado<QToolButton>(this, "spTipo");
    spTipo->setText(QStringLiteral("..."));
    dados->addWidget(spTipo, 1, 3);
    dados->setColumnStretch(2, 1);
    raiz->addLayout(dados);

    auto* opcoes = new QHBoxLayout;
    chkImprimir = marca(this, "chkImprimir", QStringLiteral("Imprimir Relatório"), true);
    chkSomenteRejeitados =
        marca(this, "chkSomenteRejeitados", QStringLiteral("Imprimir Somente Rejeitados"), false);
    chkExibirLog = marca(this, "chkExibirLog", QStringLiteral("Exibir log de pesquisa"), false);
    opcoes->addWidget(chkImprimir);
    opcoes->addWidget(chkSomenteRejeitados);
    opcoes->addWidget(chkExibirLog);
    opcoes->addStretch();
    raiz->addLayout(opcoes);

    auto* progresso = nomeado<QGroupBox>(this, "gbProgresso");
    progresso->setTitle(QStringLiteral("Progresso"));
    auto* lp = new QGridLayout(progresso);
    lp->addWidget(new QLabel(QStringLiteral("Documento.:"), progresso), 0, 0);
    lblDocumento = nomeado<QLabel>(progresso, "lblDocumento");
    lp->addWidget(lblDocumento, 0, 1);
    pbProgresso = nomeado<QProgressBar>(progresso, "pbProgresso");
    // The run's progress value goes to the bar unscaled, so it has to arrive as 0 to 100.
    // QProgressBar ignores a value outside its range.
    pbProgresso->setRange(0, 100);
    pbProgresso->setValue(0);
    lp->addWidget(pbProgresso, 1, 0, 1, 2);
    lp->setColumnStretch(1, 1);
    raiz->addWidget(progresso);

    auto* impressora = nomeado<QGroupBox>(this, "gbImpressora");
    impressora->setTitle(QStringLiteral("Impressora"));
    auto* li = new QGridLayout(impressora);
    CBprinter = nomeado<QComboBox>(impressora, "CBprinter");
    li->addWidget(CBprinter, 0, 0, 1, 2);
    BtnPropriedades = nomeado<QPushButton>(impressora, "BtnPropriedades");
    BtnPropriedades->setText(QStringLiteral("Propriedades"));
    li->addWidget(BtnPropriedades, 0, 2);
    li->addWidget(new QLabel(QStringLiteral("Tipo:"), impressora), 1, 0);
    STtipo = nomeado<QLabel>(impressora, "STtipo");
    li->addWidget(STtipo, 1, 1);
    li->addWidget(new QLabel(QStringLiteral("Onde:"), impressora), 2, 0);
    STonde = nomeado<QLabel>(impressora, "STonde");
    li->addWidget(STonde, 2, 1);
    CBPreview = marca(impressora, "CBPreview", QStringLiteral("Visualizar Impressão"), true);
    li->addWidget(CBPreview, 1, 2);
    li->setColumnStretch(1, 1);
    raiz->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = nomeado<QPushButton>(this, "BtnImprimir");
    BtnImprimir->setText(QStringLiteral("&Imprimir"));
    // There is nothing to print before a run; BtnBaixaClick enables the button once baixa_ holds
    // lines.
    BtnImprimir->setEnabled(false);
    BtnBaixa = nomeado<QPushButton>(this, "BtnBaixa");
    BtnBaixa->setText(QStringLiteral("&Baixa"));
    BtnSair = nomeado<QPushButton>(this, "BtnSair");
    BtnSair->setText(QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnImprimir, BtnBaixa, BtnSair}) {
        // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
        // Here Enter belongs to the event filter, which moves between the fields.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        CBprinter->addItem(p.printerName());
    // The name is empty when the system has no default printer; the combo then stays on its first
    // entry.
    const QString padrao = QPrinterInfo::defaultPrinterName();
    if (!padrao.isEmpty())
        CBprinter->setCurrentText(padrao);
    auto mostrarImpressora = [this] {
        const QPrinterInfo info = QPrinterInfo::printerInfo(CBprinter->currentText());
        STtipo->setText(info.makeAndModel());
        STonde->setText(info.location());
    };
    // The combo was filled before the connection below exists, so its first selection would leave
    // the type and location labels blank without this call.
    mostrarImpressora();
    connect(CBprinter, &QComboBox::currentTextChanged, this, mostrarImpressora);
    connect(BtnPropriedades, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        printer.setPrinterName(impressoraEscolhida());
        QPrintDialog dialogo(&printer, this);
        ModalRunner::exec(dialogo);
    });

    connect(spArquivo, &QToolButton::clicked, this, &TFRMBaixaAutomaticaTitulos::spArquivoClick);
    connect(spTipo, &QToolButton::clicked, this, &TFRMBaixaAutomaticaTitulos::pesquisarTipo);
    // textEdited reports typing but not setText, so the zero-filling in edtTipoExit does not erase
    // the description it is about to show. Dropping the record at the first keystroke keeps a run
    // from pairing a new code with the previous type's record.
    connect(edtTipo, &QLineEdit::textEdited, this, [this] {
        stTipo->clear();
        tipoRegistro_ = 0;
    });
    // editingFinished comes on Enter and also on loss of focus, so clicking straight on "&Baixa"
    // after typing a code should still resolve it first where the click takes the focus.
    connect(edtTipo, &QLineEdit::editingFinished, this, &TFRMBaixaAutomaticaTitulos::edtTipoExit);
    connect(BtnBaixa, &QPushButton::clicked, this, &TFRMBaixaAutomaticaTitulos::BtnBaixaClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMBaixaAutomaticaTitulos::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    // The filter gives these fields their Enter and F2 handling. The printer controls and the
    // buttons are left out and keep their normal keys.
    for (QObject* o : std::initializer_list<QObject*>{edtArquivo, edtTipo, chkImprimir, chkSomenteRejeitados,
                                                      chkExibirLog})
        o->installEventFilter(this);

    baixa_.caption = configuracaoEmpresa().caption;
    // Called from inside Baixar, on the thread of the form. The event loop does not turn while the
    // run is busy, so processEvents is what lets the label and the bar repaint between documents.
    baixa_.Progresso = [this](const QString& documento, int p) {
        lblDocumento->setText(documento);
        pbProgresso->setValue(p);
        QApplication::processEvents();
    };
}

TFRMBaixaAutomaticaTitulos::~TFRMBaixaAutomaticaTitulos()
{
    // This belongs in the destructor body: the child widgets are deleted later, by the base class,
    // when baixa_ and the other members are already gone. A child's signal reaching one of the
    // form's handlers at that point would use destroyed members.
    kv::ui::detachChildSignals(this);
}

void TFRMBaixaAutomaticaTitulos::registrar()
{
    ui::RegisterForms::Entry entry;
    // Each call makes a new form without a parent, so the caller that asked for it takes
    // ownership. The menu rights are not consulted.
    entry.create = [](const ui::MenuRights&) -> QWidget* { return new TFRMBaixaAutomaticaTitulos; };
    ui::RegisterForms::add(QStringLiteral("FRMBaixaAutomaticaTitulos"), std::move(entry));
}

// Sees the keys of the filtered fields before the fields do. Returning true consumes the key, so a
// handled Enter reaches neither the edit nor the dialog's default button. Losing focus this way
// still resolves the type, because editingFinished also fires on focus loss.
bool TFRMBaixaAutomaticaTitulos::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == edtTipo && tecla == Qt::Key_F2) {
            pesquisarTipo();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString TFRMBaixaAutomaticaTitulos::impressoraEscolhida() const
{
    return CBprinter->currentText();
}

void TFRMBaixaAutomaticaTitulos::spArquivoClick()
{
    QFileDialog dialogo(this, QStringLiteral("Abrir Arquivo de Retorno"), QDir::rootPath(),
                        QStringLiteral("Arquivo Retorno (*.RET);;Arquivo Texto (*.TXT)"));
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setDefaultSuffix(QStringLiteral("RET"));
    // Cancelling leaves the path that was already in the field.
    if (ModalRunner::exec(dialogo) == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        edtArquivo->setText(dialogo.selectedFiles().first());
}

// Takes only the code from the search and lets edtTipoExit find the record, so a searched type and
// a typed one go through the same lookup. The call is explicit because setText does not emit
// editingFinished.
void TFRMBaixaAutomaticaTitulos::pesquisarTipo()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, configuracaoEmpresa().CECODEMP, QStringLiteral("S"),
                     registro);
    if (registro.isEmpty())
        return;
    edtTipo->setText(codigo);
    edtTipoExit();
}

void TFRMBaixaAutomaticaTitulos::edtTipoExit()
{
    if (edtTipo->text().trimmed().isEmpty()) {
        stTipo->clear();
        tipoRegistro_ = 0;
        return;
    }
    // The filled code replaces the typed one, so "12" becomes "0012". The lookup below and the
    // code handed to the run both read this form.
    edtTipo->setText(StrZero(edtTipo->text().trimmed().toLongLong(), 4));
    const auto [registro, descricao] = BaixaAutomaticaTitulos::TipoPorCodigo(edtTipo->text());
    tipoRegistro_ = registro;
    stTipo->setText(descricao);
}

void TFRMBaixaAutomaticaTitulos::BtnBaixaClick()
{
    baixa_.Arquivo = edtArquivo->text();
    // Zero here means that no type is resolved: the field is empty, or its code was edited and not
    // looked up since.
    baixa_.TipoRegistro = tipoRegistro_;
    baixa_.TipoCodigo = edtTipo->text().trimmed();
    const bool ok = baixa_.Baixar();
    // A run refused because of a field names that field in CampoErro; "edtTipo" sends the focus to
    // the type and any other name to the file. A failure without a field goes on below, so lines
    // it left can still be printed by hand.
    if (!ok && !baixa_.CampoErro.isEmpty()) {
        (baixa_.CampoErro == QLatin1String("edtTipo") ? edtTipo : edtArquivo)->setFocus();
        return;
    }
    BtnImprimir->setEnabled(!baixa_.Linhas.isEmpty());
    // The automatic report needs both a successful run and the check box. It passes false so that
    // an empty selection, such as no rejected lines, ends quietly, while the button passes true
    // and gets a message.
    if (ok && chkImprimir->isChecked())
        imprimir(false);
    pbProgresso->setValue(0);
}

void TFRMBaixaAutomaticaTitulos::BtnImprimirClick()
{
    imprimir(true);
}

void TFRMBaixaAutomaticaTitulos::imprimir(bool mensagemSemLinhas)
{
    // The filter is applied at printing time to the lines kept from the run, so changing the
    // rejected-only box takes effect on the next print.
    const QList<LinhaRetorno> linhas = baixa_.Filtradas(chkSomenteRejeitados->isChecked());
    if (linhas.isEmpty()) {
        if (mensagemSemLinhas)
            MessageService::information(QStringLiteral("Aviso"),
                                        QStringLiteral("Nenhum registro encontrado"));
        return;
    }
    RelBaixaAutomaticaTitulos::Opcoes o;
    o.dataArquivo = baixa_.DataArquivo;
    o.somenteRejeitados = chkSomenteRejeitados->isChecked();
    o.exibirLog = chkExibirLog->isChecked();
    o.usuario = users::dadosUsuario().Nome;
    o.empresa = RelBaixaAutomaticaTitulos::RazaoEmpresa(configuracaoEmpresa().CECODEMP);
    // The logo is optional: if loading throws, the image is reset to a null one and the report
    // goes on without it.
    try {
        CarregarLogoEmpresa(o.logo);
    } catch (const std::exception&) {
        o.logo = QImage();
    }
    // Preview and printer receive the same document, so the choice between them does not change
    // its content.
    const ui::ReportDocument documento = RelBaixaAutomaticaTitulos::Documento(linhas, baixa_.Log, o);
    if (CBPreview->isChecked()) {
        ui::TFrmQckrptPreview preview(documento, this);
        ModalRunner::exec(preview);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(impressoraEscolhida());
    // Set before the painter starts, so the first page is already landscape and the width and
    // height used below are those of the turned page.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!ui::comecarImpressao(painter, printer))
        return;
    for (int p = 0; p < documento.pageCount(); ++p) {
        // A new page is opened before each page except the first, which the painter's start
        // already provides. Three pages take two calls, and no blank sheet is left at either end.
        if (p > 0)
            printer.newPage();
        documento.render(p, painter, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())));
    }
    painter.end();
}

}  // namespace kv::finance_collection
