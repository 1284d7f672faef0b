/*
 * Collects the filters of the supplier report, has SupplierListReport turn them into a query, and
 * sends the drawn result to the preview or the printer. The chosen supplier is held twice: as the
 * short code shown in its field and as the key in fornecedor_, which is what goes into the filter.
 * Typing in the field resets the key to 0, and leaving the field or printing looks it up again.
 * The finished document goes to one of two replaceable functions, so the print path does not
 * depend on a real preview or printer.
 */
#include "registries/forms/TFrmConsultaFornecedor.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "registries/ReportLogo.h"
#include "registries/SupplierListReport.h"
#include "registries/forms/PrinterPanel.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfrmListFilt.h"
#include "ui_TFrmConsultaFornecedor.h"
#include "users/TDadosUsuario.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <exception>

namespace kv::registries {

namespace {

// Caption of the messages raised while printing; the supplier lookup uses moduloLegenda() instead.
const char* const kLegendaRelatorio = "KvMarlo";

QString moduloLegenda()
{
    return ui::TKvRegistryForm::nomeModulo();
}

}  // namespace

TFrmConsultaFornecedor::TFrmConsultaFornecedor(QWidget* parent)
    : QWidget(parent, Qt::Window), ui_(std::make_unique<Ui::TFrmConsultaFornecedor>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmConsultaFornecedor"));
    // The window deletes itself when closed, so a caller must not keep using its pointer after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Relatório de Fornecedores"));
    frmListFilt = new ui::TfrmListFilt(this);
    frmListFilt->setObjectName(QStringLiteral("frmListFilt"));
    frmListFilt->setTitulo(QStringLiteral("Ramo de Atividade"));
    ui_->layRamo->addWidget(frmListFilt);
    // Lines of business: codes of digits only, eight at most.
    frmListFilt->meText->setMaxLength(8);
    frmListFilt->meText->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), frmListFilt->meText));

    for (auto [edit, largura] : {std::pair{ui_->MaEmpresa, 60}, std::pair{ui_->edtFornecedorInicial, 70},
                                 std::pair{ui_->meDtaIni, 90}, std::pair{ui_->meDtaFim, 90}})
        edit->setFixedWidth(largura);
    ui_->layPagina->setColumnStretch(3, 1);
    ui_->MaEmpresa->setValidator(new QIntValidator(0, 9999, ui_->MaEmpresa));
    // The pattern also accepts an empty text, so editingFinished still fires for a cleared field
    // and edtFornecedorInicialExit can drop the chosen supplier.
    ui_->edtFornecedorInicial->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));
    for (QLineEdit* e : {ui_->meDtaIni, ui_->meDtaFim}) {
        // With this mask an untouched date reads as "//", not as an empty string, and that is what
        // the filter receives. Both dates start disabled and rbTodosClick enables them.
        e->setInputMask(QStringLiteral("99/99/99;_"));
        e->setEnabled(false);
    }
    // The list type is spelled out because the line edits and the check box have different pointer
    // types, which a plain braced list could not deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->MaEmpresa, ui_->edtFornecedorInicial,
                                                      ui_->meDtaIni, ui_->meDtaFim, ui_->CheckBoxEndereco})
        w->installEventFilter(this);

    connect(ui_->rbTodos, &QRadioButton::clicked, this, &TFrmConsultaFornecedor::rbTodosClick);
    connect(ui_->rbAtivo, &QRadioButton::clicked, this, &TFrmConsultaFornecedor::rbTodosClick);
    connect(ui_->rbInativo, &QRadioButton::clicked, this, &TFrmConsultaFornecedor::rbTodosClick);
    connect(ui_->SpEmpresa, &QToolButton::clicked, this, &TFrmConsultaFornecedor::SpEmpresaClick);
    connect(ui_->MaEmpresa, &QLineEdit::editingFinished, this, &TFrmConsultaFornecedor::MaEmpresaExit);
    connect(ui_->spFornecedorInicial, &QToolButton::clicked, this,
            &TFrmConsultaFornecedor::spFornecedorInicialClick);
    connect(ui_->edtFornecedorInicial, &QLineEdit::editingFinished, this,
            &TFrmConsultaFornecedor::edtFornecedorInicialExit);
    // textEdited fires for the user's typing but not for setText, so the code written by a search
    // or a lookup does not wipe the key that was just stored.
    connect(ui_->edtFornecedorInicial, &QLineEdit::textEdited, this, [this] { fornecedor_ = 0; });
    connect(ui_->BitBtnImprimir, &QPushButton::clicked, this, &TFrmConsultaFornecedor::BitBtnImprimirClick);
    connect(ui_->BitBtnSair, &QPushButton::clicked, this, &TFrmConsultaFornecedor::BitBtnSairClick);
    connect(ui_->BitBtnSetup, &QPushButton::clicked, this, &TFrmConsultaFornecedor::BitBtnSetupClick);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TFrmConsultaFornecedor::BitBtn1Click);

    ui_->cbImpressora->addItems(PrinterQueues::names());
    const QString padrao = PrinterQueues::chosen();
    if (!padrao.isEmpty())
        ui_->cbImpressora->setCurrentText(padrao);
    // Connected after the list is filled and the chosen printer selected, so those changes do not
    // trigger refreshes; the call below then shows the initial state once.
    connect(ui_->cbImpressora, &QComboBox::currentTextChanged, this, [this] { mostrarImpressora(); });
    mostrarImpressora();
    logo_ = ReportLogo::carregar();

    visualizar = [](const ui::ReportDocument& doc) { ui::TFrmQckrptPreview::MostrarRelatorio(doc); };
    // One preview object serves all the copies and is printed once for each. With copias at 3 the
    // loop prints three times; with 0 it prints nothing.
    imprimir = [](const ui::ReportDocument& doc, int copias) {
        ui::TFrmQckrptPreview impressao(doc);
        for (int i = 0; i < copias; ++i)
            impressao.imprimir();
    };
    resize(620, 720);
}

TFrmConsultaFornecedor::~TFrmConsultaFornecedor() = default;

// The status text comes from the combo alone: "Pronta" when a printer name is selected, blank when
// there is none. PrinterPanel fills the other two labels.
void TFrmConsultaFornecedor::mostrarImpressora()
{
    ui_->LbStatus->setText(ui_->cbImpressora->currentText().isEmpty() ? QString() : QStringLiteral("Pronta"));
    PrinterPanel::mostrar(ui_->cbImpressora, ui_->LbTipo, ui_->LbOnde);
}

// Shared by the three situation buttons. The dates can be edited only while the inactive one is
// checked; disabling them keeps whatever was typed.
void TFrmConsultaFornecedor::rbTodosClick()
{
    const bool datas = ui_->rbInativo->isChecked();
    ui_->meDtaIni->setEnabled(datas);
    ui_->meDtaFim->setEnabled(datas);
}

void TFrmConsultaFornecedor::SpEmpresaClick()
{
    QString codigo, registro;
    db::runFromUi([&] { ui::PesquisaEmpresa(QString(), codigo, registro); });
    if (!codigo.trimmed().isEmpty())
        ui_->MaEmpresa->setText(codigo.trimmed());
    // Called directly because setText does not emit editingFinished, so a code picked in the
    // search would otherwise miss its zero padding.
    MaEmpresaExit();
}

void TFrmConsultaFornecedor::MaEmpresaExit()
{
    const QString t = ui_->MaEmpresa->text().trimmed();
    if (t.isEmpty())
        return;
    bool ok = false;
    const int n = t.toInt(&ok);
    // Pads to four digits, so "7" becomes "0007" and "123" becomes "0123". Text that is not a
    // number clears the field.
    ui_->MaEmpresa->setText(ok ? QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) : QString());
}

void TFrmConsultaFornecedor::spFornecedorInicialClick()
{
    QString reduzido, registro;
    db::runFromUi([&] {
        ui::PesquisaFornecedorReduzido(
            QString(), reduzido, ui::empresaDoCadastro(configuracaoEmpresa().EM_FORNECEDORCOD), registro);
    });
    // An empty key means nothing was picked, so the supplier already shown stays as it was.
    if (registro.trimmed().isEmpty())
        return;
    // The search gives both forms: the key is kept in fornecedor_ and the short code is shown. The
    // company searched is the one empresaDoCadastro derives from the EM_FORNECEDORCOD setting.
    fornecedor_ = registro.trimmed().toInt();
    ui_->edtFornecedorInicial->setText(reduzido.trimmed());
    if (const auto f = SupplierListReport::fornecedor(fornecedor_))
        ui_->LbFornecedor->setText(f->fantasia);
}

// Resolves the typed short code in two steps, first to the key and then to the supplier's record,
// whose own short code and trade name replace what is shown. An empty field means no supplier
// filter and is not an error.
void TFrmConsultaFornecedor::edtFornecedorInicialExit()
{
    const QString reduzido = ui_->edtFornecedorInicial->text().trimmed();
    if (reduzido.isEmpty()) {
        fornecedor_ = 0;
        ui_->LbFornecedor->clear();
        return;
    }
    // Leaves fornecedor_ untouched, so a code typed but skipped here still has key 0 and is looked
    // up when the report is printed.
    if (ui::IgnorarValidacao(ui_->edtFornecedorInicial))
        return;
    db::runFromUi([&] {
        QString chave;
        ui::PegarCodigoFornecedorPorReduzido(reduzido, QString(), chave);
        fornecedor_ = chave.trimmed().toInt();
        const auto f = SupplierListReport::fornecedor(fornecedor_);
        // The key goes back to 0 along with the label, because BitBtnImprimirClick reads 0 beside
        // a filled field as an unresolved code and stops.
        if (!f) {
            fornecedor_ = 0;
            ui_->LbFornecedor->clear();
            MessageService::error(moduloLegenda(), QStringLiteral("Código não localizado!!!"));
            ui_->edtFornecedorInicial->setFocus();
            return;
        }
        ui_->edtFornecedorInicial->setText(f->reduzido);
        ui_->LbFornecedor->setText(f->fantasia);
    });
}

void TFrmConsultaFornecedor::BitBtnImprimirClick()
{
    SupplierListReport::Filtro filtro;
    filtro.empresa = ui_->MaEmpresa->text().trimmed();
    // A typed code not yet checked is checked now; an unknown one stops here.
    if (!ui_->edtFornecedorInicial->text().trimmed().isEmpty() && fornecedor_ == 0) {
        edtFornecedorInicialExit();
        if (fornecedor_ == 0)
            return;
    }
    // The text decides first: an empty field sends 0, whatever key is stored.
    filtro.fornecedor = ui_->edtFornecedorInicial->text().trimmed().isEmpty() ? 0 : fornecedor_;
    filtro.tipo = ui_->rbTipFisica->isChecked()     ? SupplierListReport::Tipo::Fisica
                  : ui_->rbTipJuridica->isChecked() ? SupplierListReport::Tipo::Juridica
                                                    : SupplierListReport::Tipo::Todos;
    filtro.situacao = ui_->rbAtivo->isChecked()     ? SupplierListReport::Situacao::Ativo
                      : ui_->rbInativo->isChecked() ? SupplierListReport::Situacao::Inativo
                                                    : SupplierListReport::Situacao::Todos;
    filtro.dataInicial = ui_->meDtaIni->text();
    filtro.dataFinal = ui_->meDtaFim->text();
    filtro.atividades = frmListFilt->codigos();

    // montar checks the filter as well as building the SQL, so nothing is queried until erro is
    // known to be Nenhum.
    const SupplierListReport::Consulta consulta = SupplierListReport::montar(filtro);
    if (consulta.erro != SupplierListReport::Erro::Nenhum) {
        // Focus goes to the start date only for DataInicial; every other error sends it to the end
        // date.
        MessageService::error(QString::fromLatin1(kLegendaRelatorio),
                              SupplierListReport::mensagem(consulta.erro));
        (consulta.erro == SupplierListReport::Erro::DataInicial ? ui_->meDtaIni : ui_->meDtaFim)->setFocus();
        return;
    }
    try {
        db::DataSet quRel;
        quRel.setObjectName(QStringLiteral("quRel"));
        quRel.setSql(consulta.sql);
        // The values travel as named parameters beside the SQL text, and must be set before open()
        // runs the query.
        for (auto it = consulta.parametros.cbegin(); it != consulta.parametros.cend(); ++it)
            quRel.setParam(it.key(), it.value());
        quRel.open();
        // An empty result ends with a message, so no blank report is drawn.
        if (quRel.isEmpty()) {
            MessageService::information(QString::fromLatin1(kLegendaRelatorio),
                                        QStringLiteral("Nenhum fornecedor selecionado."));
            return;
        }
        const ConfiguracaoEmpresa& c = configuracaoEmpresa();
        SupplierListReport::Cabecalho cabecalho;
        // The configured report title wins; when it is blank, the company name in EM_RAZAO heads
        // the report.
        cabecalho.titulo = c.tituloRelatorio.trimmed().isEmpty() ? c.EM_RAZAO : c.tituloRelatorio;
        cabecalho.usuario = users::dadosUsuario().Nome;
        cabecalho.emissao = QDate::currentDate();
        ui::ReportDocument doc = SupplierListReport::desenhar(quRel, cabecalho,
                                                              ui_->CheckBoxEndereco->isChecked(), consulta.agrupar);
        // The logo is added to the finished document, so it must come after desenhar and before
        // the document is previewed or printed.
        ReportLogo::desenhar(doc, logo_, ReportLogo::caixaDireita(doc, 0.08, 0.38));
        if (ui_->cbVisualizar->isChecked()) {
            if (visualizar)
                visualizar(doc);
        } else if (imprimir) {
            // The selected queue is made the current choice before printing. Previewing leaves the
            // choice alone.
            if (!ui_->cbImpressora->currentText().isEmpty())
                PrinterQueues::choose(ui_->cbImpressora->currentText());
            imprimir(doc, ui_->seVias->value());
        }
    } catch (const std::exception& e) {
        // Failures of the query, the drawing or the output all end here and are shown as an
        // information message, leaving the window open with its filters.
        MessageService::show({MessageKind::Information, QString(), QString::fromUtf8(e.what())});
    }
}

void TFrmConsultaFornecedor::BitBtnSairClick()
{
    close();
}

void TFrmConsultaFornecedor::BitBtnSetupClick()
{
    PrinterPanel::propriedades(this, ui_->cbImpressora);
}

void TFrmConsultaFornecedor::BitBtn1Click()
{
    PrinterPanel::configura();
}

// Enter moves on through avancarCampo instead of reaching the field, and F2 opens the search of
// the company or supplier field. Returning true consumes the key; F2 on the dates or the check box
// goes on to the normal handling.
bool TFrmConsultaFornecedor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
        if (tecla == Qt::Key_F2) {
            if (watched == ui_->MaEmpresa) {
                SpEmpresaClick();
                return true;
            }
            if (watched == ui_->edtFornecedorInicial) {
                spFornecedorInicialClick();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::registries
