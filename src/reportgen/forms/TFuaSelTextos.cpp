/*
 * Fills a rich-text template for a range of clients or suppliers and either previews the merged
 * letters or prints them. Showing the window reloads the template list, and the typed fields are
 * checked as focus leaves them, through one event filter that also serves F2 and Enter. Ok() reads
 * the template, corrects the date, merges the letters into cartas_ and then follows one of two
 * paths: a temporary file opened in VisualizacaoRtf, or one print run per copy. Failures in these
 * steps surface as exceptions, which Ok() turns into a message and a false result.
 */
#include "reportgen/forms/TFuaSelTextos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/RtfTexto.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace kv::reportgen {

namespace {

const QString kCaixa = QStringLiteral("KvMarlo");

QToolButton* botaoDePesquisa(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

// A code typed into a fixed-width numeric edit: its number zero-padded,
// empty when it does not read as one.
QString codigoPreenchido(const QString& digitado, int tamanho)
{
    // An empty field fails the conversion, so it stays empty instead of becoming a row of zeros;
    // "12" with a width of 4 becomes "0012".
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    return ok ? StrZero(n, tamanho) : QString();
}

}  // namespace

VisualizacaoRtf::VisualizacaoRtf(const QString& arquivo, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fgaShowP"));
    setWindowTitle(QString::fromUtf8("Visualizar Impressão"));
    auto* v = new QVBoxLayout(this);
    texto = new QTextEdit(this);
    texto->setObjectName(QStringLiteral("RichEdit"));
    texto->setReadOnly(true);
    texto->setLineWrapMode(QTextEdit::WidgetWidth);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(texto);
    QFile f(arquivo);
    // When this throws, the QDialog base is already built and its destructor frees the layout and
    // the text widget, so nothing has to be undone here.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QString::fromUtf8("Não foi possível ler %1: %2").arg(arquivo, f.errorString()).toStdString());
    lerRtf(f.readAll(), *texto->document());
    resize(820, 900);
}

// Creates the controls first, then installs the event filter and the connections, so setting the
// initial values does not set off any handler. tipoMudou() runs by hand near the end because the
// captions of the two range rows are created without text.
TFuaSelTextos::TFuaSelTextos(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FuaSelTextos"));
    setWindowTitle(QStringLiteral("Textos Personalizados"));
    auto* raiz = new QVBoxLayout(this);

    auto* selecao = new QGroupBox(QString::fromUtf8("Seleção"), this);
    auto* g = new QGridLayout(selecao);
    EdEmpresa = new QLineEdit(selecao);
    EdEmpresa->setObjectName(QStringLiteral("EdEmpresa"));
    // Up to four digits, with a space as the blank character. text() leaves blanks out, so an
    // untouched field reads as empty, which conferirEmpresa accepts.
    EdEmpresa->setInputMask(QStringLiteral("0000; "));
    EdEmpresa->setMaximumWidth(70);
    BtEmpresa = botaoDePesquisa(selecao, "BtEmpresa");
    LbEmpresa = new QLabel(selecao);
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    g->addWidget(new QLabel(QStringLiteral("Empresa"), selecao), 0, 0);
    g->addWidget(EdEmpresa, 0, 1);
    g->addWidget(BtEmpresa, 0, 2);
    g->addWidget(LbEmpresa, 0, 3);
    RbClientes = new QRadioButton(QStringLiteral("Clientes"), selecao);
    RbClientes->setObjectName(QStringLiteral("RbClientes"));
    RbClientes->setChecked(true);
    RbFornecedores = new QRadioButton(QStringLiteral("Fornecedores"), selecao);
    RbFornecedores->setObjectName(QStringLiteral("RbFornecedores"));
    auto* tipos = new QHBoxLayout;
    tipos->addWidget(RbClientes);
    tipos->addWidget(RbFornecedores);
    tipos->addStretch();
    g->addLayout(tipos, 1, 1, 1, 3);
    // Builds one row of the range: caption, code, search button and name in columns 0 to 3. The
    // pointers come by reference because the lambda fills the members themselves.
    auto parte = [&](int linha, QLabel*& rotulo, QLineEdit*& codigo, QToolButton*& botao, QLabel*& nome,
                     const char* prefixo) {
        rotulo = new QLabel(selecao);
        codigo = new QLineEdit(selecao);
        codigo->setObjectName(QStringLiteral("Ed%1").arg(QLatin1String(prefixo)));
        codigo->setInputMask(QStringLiteral("00000; "));
        codigo->setMaximumWidth(70);
        botao = botaoDePesquisa(selecao, prefixo);
        nome = new QLabel(selecao);
        nome->setObjectName(QStringLiteral("LbNome%1").arg(QLatin1String(prefixo)));
        g->addWidget(rotulo, linha, 0);
        g->addWidget(codigo, linha, 1);
        g->addWidget(botao, linha, 2);
        g->addWidget(nome, linha, 3);
    };
    parte(2, LbInicial, EdInicial, BtInicial, LbNomeInicial, "Inicial");
    parte(3, LbFinal, EdFinal, BtFinal, LbNomeFinal, "Final");
    EdData = new QLineEdit(selecao);
    EdData->setObjectName(QStringLiteral("EdData"));
    // The slashes belong to the mask and stay in text() even when no digit is typed, so the field
    // never reads as empty; conferirData judges it by whether it parses as a date.
    EdData->setInputMask(QStringLiteral("00/00/0000;_"));
    EdData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EdData->setMaximumWidth(100);
    g->addWidget(new QLabel(QString::fromUtf8("Data Emissão"), selecao), 4, 0);
    g->addWidget(EdData, 4, 1, 1, 2);
    CbModelo = new QComboBox(selecao);
    CbModelo->setObjectName(QStringLiteral("CbModelo"));
    CbModelo->setEditable(true);
    CbModelo->setMinimumWidth(360);
    BtProcurar = botaoDePesquisa(selecao, "BtProcurar");
    g->addWidget(new QLabel(QString::fromUtf8("Relatório do arquivo Texto"), selecao), 5, 0);
    g->addWidget(CbModelo, 5, 1, 1, 3);
    g->addWidget(BtProcurar, 5, 4);
    g->setColumnStretch(3, 1);
    raiz->addWidget(selecao);

    // The shared printer panel: "Nome:" and "Caminho:" of the printer chosen
    // for this program's prints (kept per user), the copies and the preview.
    Impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("&Propriedades"));
    Impressora->setObjectName(QStringLiteral("Impressora"));
    Impressora->setTitle(QString::fromUtf8("Configuração da Impressora"));
    Impressora->BitBtn4->hide();
    Impressora->CBPreview->setText(QString::fromUtf8("Visualizar Impressão"));
    // The captions belong to the shared panel's form layout, so they are found through the field
    // they stand beside. A field without a label gives null and is skipped.
    if (auto* form = qobject_cast<QFormLayout*>(Impressora->layout())) {
        const std::pair<QWidget*, const char*> rotulos[] = {{Impressora->STtipo, "Nome:"},
                                                            {Impressora->STonde, "Caminho:"},
                                                            {Impressora->SpEdVias, "No. de Vias .: "}};
        for (const auto& [campo, texto] : rotulos)
            if (auto* l = qobject_cast<QLabel*>(form->labelForField(campo)))
                l->setText(QString::fromUtf8(texto));
    }
    Impressora->lembrarImpressora(QStringLiteral("TFuaSelTextos"));
    raiz->addWidget(Impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BtOk);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);

    // Only these four fields pass through eventFilter; the template combo and the printer panel
    // keep their ordinary keys.
    for (QLineEdit* e : {EdEmpresa, EdInicial, EdFinal, EdData})
        e->installEventFilter(this);
    // The two radio buttons share a parent and exclude each other, so a change of either one
    // toggles RbClientes and a single connection is enough.
    connect(RbClientes, &QRadioButton::toggled, this, &TFuaSelTextos::tipoMudou);
    // The search starts from the code already typed. A blank result leaves the field and the name
    // as they were; a chosen code goes through the same check as a typed one.
    connect(BtEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo = EdEmpresa->text(), registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty()) {
            EdEmpresa->setText(codigo);
            conferirEmpresa();
        }
    });
    connect(BtInicial, &QToolButton::clicked, this, [this] { pesquisarParte(EdInicial, LbNomeInicial); });
    connect(BtFinal, &QToolButton::clicked, this, [this] { pesquisarParte(EdFinal, LbNomeFinal); });
    connect(BtProcurar, &QToolButton::clicked, this, &TFuaSelTextos::procurarModelo);
    connect(BtOk, &QPushButton::clicked, this, [this] { Ok(); });
    connect(BtSair, &QPushButton::clicked, this, &QWidget::close);
    tipoMudou();
    resize(640, 460);
}

TFuaSelTextos::~TFuaSelTextos() = default;

// Read from the radio buttons at each use and not stored, so the lookup, the search and the merge
// follow the choice of that moment.
DestinatarioDaCarta TFuaSelTextos::destinatario() const
{
    return RbClientes->isChecked() ? DestinatarioDaCarta::Cliente : DestinatarioDaCarta::Fornecedor;
}

// Changes the captions only; codes and names already on screen are left alone.
void TFuaSelTextos::tipoMudou()
{
    const bool clientes = RbClientes->isChecked();
    LbInicial->setText(clientes ? QStringLiteral("Cliente Inicial") : QStringLiteral("Fornecedor Inicial"));
    LbFinal->setText(clientes ? QStringLiteral("Cliente Final") : QStringLiteral("Fornecedor Final"));
}

// Each show rebuilds the list and selects its first entry, so escolherModelo has to be called
// after the window is shown for its choice to last.
void TFuaSelTextos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    carregarModelos();
}

void TFuaSelTextos::carregarModelos()
{
    CbModelo->clear();
    // If the folder cannot be read, the list stays empty with nothing selected. The combo is
    // editable, so a path can still be typed or picked with BtProcurar.
    try {
        CbModelo->addItems(modelosDaPasta(pastaDasCartas()));
    } catch (const std::exception& e) {
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
    }
    CbModelo->setCurrentIndex(CbModelo->count() ? 0 : -1);
}

void TFuaSelTextos::escolherModelo(const QString& arquivo)
{
    // findText compares the whole text with case, so the same path in another case is added as a
    // second entry.
    int i = CbModelo->findText(arquivo);
    if (i < 0) {
        CbModelo->addItem(arquivo.trimmed());
        i = CbModelo->count() - 1;
    }
    CbModelo->setCurrentIndex(i);
}

void TFuaSelTextos::procurarModelo()
{
    QString pasta;
    // A failure here only loses the starting folder; the dialog still opens and a template can be
    // picked elsewhere.
    try {
        pasta = pastaDasCartas();
    } catch (const std::exception& e) {
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
    }
    QFileDialog d(this, QStringLiteral("Selecionar Documento"), pasta);
    d.setNameFilters(
        {QStringLiteral("Documentos Rich Text (*.rtf)"), QStringLiteral("Todos os arquivos (*.*)")});
    // This mode allows a single existing file, which is why the first selected entry is enough
    // below.
    d.setFileMode(QFileDialog::ExistingFile);
    if (ModalRunner::exec(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    escolherModelo(d.selectedFiles().first());
}

// Pads the code and shows the company name. False means an unknown company or a failed query, and
// eventFilter answers it by bringing the focus back; an empty code counts as valid.
bool TFuaSelTextos::conferirEmpresa()
{
    EdEmpresa->setText(codigoPreenchido(EdEmpresa->text(), 4));
    LbEmpresa->clear();
    if (EdEmpresa->text().isEmpty())
        return true;
    try {
        if (const auto razao = razaoDaEmpresaDaCarta(EdEmpresa->text())) {
            LbEmpresa->setText(QLatin1Char(' ') + *razao);
            return true;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
        return false;
    }
    MessageService::error(kCaixa, QString::fromUtf8("Empresa inválida."));
    return false;
}

// Returns nothing, so unlike conferirEmpresa it can report a problem but does not hold the user in
// the field.
void TFuaSelTextos::conferirParte(QLineEdit* codigo, QLabel* nome)
{
    if (codigo->text().trimmed().isEmpty()) {
        nome->clear();
        MessageService::error(kCaixa, QString::fromUtf8("Cliente não cadastrado"));
        return;
    }
    // Padded to the five digits of the mask before the lookup: "42" is searched as "00042".
    codigo->setText(codigoPreenchido(codigo->text(), 5));
    try {
        if (const auto razao = razaoDaParteDaCarta(destinatario(), codigo->text()))
            nome->setText(*razao);
    } catch (const db::DatabaseError& e) {
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
    }
}

// Leaves a valid date in the field whatever was typed: the 31st of February or a half-filled mask
// is replaced by today. Ok() relies on this before it parses the text.
void TFuaSelTextos::conferirData()
{
    const QDate d = QDate::fromString(EdData->text(), QStringLiteral("dd/MM/yyyy"));
    EdData->setText((d.isValid() ? d : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy")));
}

// Picks the search by the chosen kind and passes it the configured company, not the one typed in
// EdEmpresa. A blank result leaves the code and its name untouched; otherwise conferirParte pads
// the code and looks up the name.
void TFuaSelTextos::pesquisarParte(QLineEdit* codigo, QLabel* nome)
{
    QString escolhido, registro;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    if (destinatario() == DestinatarioDaCarta::Cliente)
        ui::PesquisaClienteReduzido(QStringLiteral("TfrmCadClient"), escolhido, empresa, {}, registro);
    else
        ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornec"), escolhido, empresa, registro);
    if (escolhido.trimmed().isEmpty())
        return;
    codigo->setText(escolhido.trimmed());
    conferirParte(codigo, nome);
}

bool TFuaSelTextos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // F2 acts as a click on the field's search button. It is consumed only for the three
        // fields that have one; in EdData it goes on to the line edit.
        if (k->key() == Qt::Key_F2) {
            if (o == EdEmpresa)
                BtEmpresa->click();
            else if (o == EdInicial)
                BtInicial->click();
            else if (o == EdFinal)
                BtFinal->click();
            return o == EdEmpresa || o == EdInicial || o == EdFinal;
        }
        // Enter is consumed after moving on, so the line edit does not handle it as well.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    // The checks run without consuming the event, because the line edit must still process its own
    // loss of focus.
    if (e->type() == QEvent::FocusOut) {
        // conferirEmpresa stands last in the condition, so leaving through BtSair, by mouse or
        // keyboard, shows no message. The focus comes back through a queued call because the
        // change of focus is still under way here; it takes effect once the event loop runs again.
        if (o == EdEmpresa) {
            // Leaving through "&Sair" closes without the check.
            if (!BtSair->underMouse() && QApplication::focusWidget() != BtSair && !conferirEmpresa())
                QMetaObject::invokeMethod(EdEmpresa, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
        } else if (o == EdInicial) {
            conferirParte(EdInicial, LbNomeInicial);
        } else if (o == EdFinal) {
            conferirParte(EdFinal, LbNomeFinal);
        } else if (o == EdData) {
            conferirData();
        }
    }
    return QWidget::eventFilter(o, e);
}

// The window moves when dragged by any point of its own area.
void TFuaSelTextos::mousePressEvent(QMouseEvent* e)
{
    // Keeps the distance from the frame's corner to the pointer. Pressed at (500, 300) with the
    // frame at (400, 250) it is (100, 50); a pointer at (520, 310) then puts the window at (420,
    // 260). The frame is used because move() places a window by its frame.
    if (e->button() == Qt::LeftButton)
        arrasto_ = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    QWidget::mousePressEvent(e);
}

void TFuaSelTextos::mouseMoveEvent(QMouseEvent* e)
{
    // A move event carries no single button, so the held ones are tested through buttons().
    if (e->buttons() & Qt::LeftButton)
        window()->move(e->globalPosition().toPoint() - arrasto_);
    QWidget::mouseMoveEvent(e);
}

bool TFuaSelTextos::Ok()
{
    // Cleared before any check, so a run that fails early does not leave the letters of the
    // previous one in ultimasCartas().
    cartas_.clear();
    const QString modelo = CbModelo->currentText().trimmed();
    if (modelo.isEmpty() || !QFileInfo(modelo).isFile()) {
        MessageService::warning(kCaixa,
                                QString::fromUtf8("Não foi possível imprimir o texto, o modelo não existe."));
        return false;
    }
    try {
        QFile f(modelo);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                QString::fromUtf8("Não foi possível ler %1: %2").arg(modelo, f.errorString()).toStdString());
        const QByteArray rtf = f.readAll();
        // Ok() can run while the date field still has the focus and has not been checked.
        // Correcting it first makes the parse below succeed and keeps the date and its text in
        // agreement.
        conferirData();
        const QDate emissao = QDate::fromString(EdData->text(), QStringLiteral("dd/MM/yyyy"));
        cartas_ = cartasMescladas(rtf, partesDaCarta(destinatario(), EdInicial->text(), EdFinal->text()),
                                  destinatario(), emissao, EdData->text());
        if (Impressora->CBPreview->isChecked()) {
            // The preview reads from disk, so the letters are written out first. A write shorter
            // than the data counts as a failure, just like a file that does not open.
            QFile temp(arquivoDaCartaMesclada());
            if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                temp.write(cartas_) != cartas_.size())
                throw std::runtime_error(QString::fromUtf8("Não foi possível gravar %1: %2")
                                             .arg(temp.fileName(), temp.errorString())
                                             .toStdString());
            // Closing flushes the buffered bytes; the viewer opens the same file by name and would
            // otherwise risk reading an incomplete letter.
            temp.close();
            // The viewer lives only for this block, so aoVisualizar must not keep the reference it
            // receives.
            VisualizacaoRtf v(temp.fileName(), this);
            if (aoVisualizar)
                aoVisualizar(v);
            else
                ModalRunner::exec(v);
        } else {
            // Parsed once and reused for every copy.
            QTextDocument documento;
            lerRtf(cartas_, documento);
            // Each copy gets a new QPrinter, so its name, title and prepararImpressora are applied
            // again: three copies call the hook three times. The hook comes last and can override
            // the settings before it.
            for (int via = 0; via < Impressora->SpEdVias->value(); ++via) {
                QPrinter printer;
                // With no printer chosen, the QPrinter keeps the system default.
                if (!PrinterQueues::chosen().isEmpty())
                    printer.setPrinterName(PrinterQueues::chosen());
                printer.setDocName(QStringLiteral("Textos Personalizados"));
                if (prepararImpressora)
                    prepararImpressora(printer);
                // A false result ends the loop: the remaining copies are not tried, and those
                // already printed stand.
                if (!ui::imprimirTexto(documento, printer)) {
                    BtOk->setFocus();
                    return false;
                }
            }
        }
    } catch (const std::exception& e) {
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
        BtOk->setFocus();
        return false;
    }
    BtOk->setFocus();
    return true;
}

}  // namespace kv::reportgen
