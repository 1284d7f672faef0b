/*
 * Collects filters for a client list, runs the query and shows or prints the result. Leaving a
 * field or choosing from a search normalises the input and keeps the client's internal key in
 * cliente_, while the field shows the short code. BitBtnImprimirClick takes the choices from
 * filtro, adds the company restriction, draws the report into relatorio_ and sends it to the
 * preview or to the printer. The small helpers above the class build the digit-only fields, bind
 * query values by name and print the pages.
 */
#include "registries/forms/TFrmConsultaCliente.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "platform/MessageService.h"
#include "registries/ReportLogo.h"
#include "registries/forms/PrinterPanel.h"
#include "ui/SearchPresets.h"
#include "ui/forms/PrinterStart.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/TDadosUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

QToolButton* botaoPesquisa(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("..."));
    return b;
}

QLineEdit* soDigitos(QWidget* pai, const char* nome, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(tamanho);
    // The pattern also accepts an empty text, so a field can be cleared and left blank.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(90);
    return e;
}

QSqlQuery consultar(const QString& sql, const QVariantMap& valores)
{
    return db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
        // Parameter names are looked up in upper case, so the keys of the map must be written that
        // way: ":Data1" in the SQL is found under "DATA1". A name missing from the map gives
        // nullopt rather than a null value.
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    });
}

void imprimirVias(const ui::ReportDocument& doc, int vias)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc.title);
    // The copies are asked of the printer, so the loop below draws each page once whatever the
    // number of copies.
    printer.setCopyCount(vias);
    QPainter painter;
    // An empty reason means that printing has started. Otherwise the reason becomes an exception,
    // which BitBtnImprimirClick shows to the user.
    if (const QString motivo = ui::tentarComecarImpressao(painter, printer); !motivo.isEmpty())
        throw std::runtime_error(motivo.toStdString());
    // The rectangle starts at zero because, outside full page mode, the painter's origin is
    // already the corner of the printable area. Its size is in pixels at the printer's resolution.
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // A new page is asked for only between pages: three pages give two calls, and no blank sheet
    // follows the last one.
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            printer.newPage();
        doc.render(i, painter, area);
    }
    painter.end();
}

}  // namespace

TFrmConsultaCliente::TFrmConsultaCliente(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmConsultaCliente"));
    setWindowTitle(QString::fromUtf8("Relatório de Clientes"));
    // Closing only hides the dialog, so its creator or its parent has to destroy it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QFormLayout;
    auto* linhaEmpresa = new QHBoxLayout;
    MaEmpresa = soDigitos(this, "MaEmpresa", 4);
    SpEmpresa = botaoPesquisa(this, "SpEmpresa");
    linhaEmpresa->addWidget(MaEmpresa);
    linhaEmpresa->addWidget(SpEmpresa);
    linhaEmpresa->addStretch();
    campos->addRow(QStringLiteral("Empresa"), linhaEmpresa);
    auto* linhaCliente = new QHBoxLayout;
    edtClienteInicial = soDigitos(this, "edtClienteInicial", 5);
    spClienteInicial = botaoPesquisa(this, "spClienteInicial");
    lbClienteInicial = new QLabel(this);
    lbClienteInicial->setObjectName(QStringLiteral("lbClienteInicial"));
    linhaCliente->addWidget(edtClienteInicial);
    linhaCliente->addWidget(spClienteInicial);
    linhaCliente->addWidget(lbClienteInicial, 1);
    campos->addRow(QStringLiteral("Cliente"), linhaCliente);
    layout->addLayout(campos);

    auto* opcoes = new QHBoxLayout;
    auto* status = new QGroupBox(QStringLiteral("Status"), this);
    // Radio buttons exclude each other among those with the same parent. The separate group boxes
    // keep the status choice independent of the type choice.
    rbSomenteAtivos = new QRadioButton(QStringLiteral("Somente Ativos"), status);
    rbSomenteAtivos->setObjectName(QStringLiteral("rbSomenteAtivos"));
    rbTodos = new QRadioButton(QStringLiteral("Todos"), status);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    rbSomenteAtivos->setChecked(true);
    auto* ls = new QVBoxLayout(status);
    ls->addWidget(rbSomenteAtivos);
    ls->addWidget(rbTodos);
    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Cadastro"), this);
    rbTipoTodos = new QRadioButton(QStringLiteral("Todos"), tipo);
    rbTipoTodos->setObjectName(QStringLiteral("rbTipoTodos"));
    rbJuridica = new QRadioButton(QString::fromUtf8("Pessoa Jurídica"), tipo);
    rbJuridica->setObjectName(QStringLiteral("rbJuridica"));
    rbFisica = new QRadioButton(QString::fromUtf8("Pessoa Física"), tipo);
    rbFisica->setObjectName(QStringLiteral("rbFisica"));
    rbTipoTodos->setChecked(true);
    auto* lt = new QVBoxLayout(tipo);
    lt->addWidget(rbTipoTodos);
    lt->addWidget(rbJuridica);
    lt->addWidget(rbFisica);
    opcoes->addWidget(status);
    opcoes->addWidget(tipo);
    layout->addLayout(opcoes);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The seller frame lists sellers by key, the activity frame activities by code.
    TabVendedor = new QWidget(PageControl1);
    TabVendedor->setObjectName(QStringLiteral("TabVendedor"));
    frmListFiltVendedor = new ui::TfrmListFilt(TabVendedor);
    frmListFiltVendedor->setObjectName(QStringLiteral("frmListFiltVendedor"));
    frmListFiltVendedor->setTipPes(ui::TTipPes::Vendedor);
    frmListFiltVendedor->setTitulo(QStringLiteral("Vendedores"));
    TabAtividade = new QWidget(PageControl1);
    TabAtividade->setObjectName(QStringLiteral("TabAtividade"));
    frmListFiltAtividade = new ui::TfrmListFilt(TabAtividade);
    frmListFiltAtividade->setObjectName(QStringLiteral("frmListFiltAtividade"));
    frmListFiltAtividade->setTitulo(QStringLiteral("Atividades"));
    // Both frames get the same layout and a digits-only text box; the validator belongs to that
    // box and goes away with it.
    for (auto [aba, frame] :
         {std::pair{TabVendedor, frmListFiltVendedor}, std::pair{TabAtividade, frmListFiltAtividade}}) {
        auto* l = new QVBoxLayout(aba);
        l->addWidget(frame);
        frame->meText->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), frame->meText));
    }
    PageControl1->addTab(TabVendedor, QStringLiteral("Vendedor"));
    PageControl1->addTab(TabAtividade, QStringLiteral("Atividade"));
    PageControl1->setCurrentWidget(TabVendedor);
    layout->addWidget(PageControl1, 1);
    CheckBoxEndereco = new QCheckBox(QString::fromUtf8("Exibir Endereço"), this);
    CheckBoxEndereco->setObjectName(QStringLiteral("CheckBoxEndereco"));
    layout->addWidget(CheckBoxEndereco);

    auto* impressora = new QGroupBox(QString::fromUtf8(" Configuração da Impressora "), this);
    auto* li = new QFormLayout(impressora);
    cbImpressora = new QComboBox(impressora);
    cbImpressora->setObjectName(QStringLiteral("cbImpressora"));
    cbImpressora->addItems(QPrinterInfo::availablePrinterNames());
    // This combo box is not editable, so a default printer name that is not in the list leaves the
    // current choice unchanged.
    cbImpressora->setCurrentText(QPrinterInfo::defaultPrinterName());
    li->addRow(QStringLiteral("Nome"), cbImpressora);
    LbTipo = new QLabel(impressora);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    li->addRow(QStringLiteral("Tipo"), LbTipo);
    LbOnde = new QLabel(impressora);
    LbOnde->setObjectName(QStringLiteral("LbOnde"));
    li->addRow(QStringLiteral("Onde"), LbOnde);
    auto* ajustes = new QHBoxLayout;
    auto* propriedades = new QPushButton(QStringLiteral("Propriedades"), impressora);
    propriedades->setObjectName(QStringLiteral("BitBtnSetup"));
    propriedades->setAutoDefault(false);
    auto* configura = new QPushButton(QStringLiteral("Configura"), impressora);
    configura->setObjectName(QStringLiteral("BitBtn1"));
    configura->setAutoDefault(false);
    ajustes->addWidget(propriedades);
    ajustes->addWidget(configura);
    ajustes->addStretch();
    li->addRow(ajustes);
    connect(cbImpressora, &QComboBox::currentTextChanged, this,
            [this] { PrinterPanel::mostrar(cbImpressora, LbTipo, LbOnde); });
    // The signal was connected after the initial printer was chosen, so the labels are filled once
    // by hand.
    PrinterPanel::mostrar(cbImpressora, LbTipo, LbOnde);
    connect(propriedades, &QPushButton::clicked, this,
            [this] { PrinterPanel::propriedades(this, cbImpressora); });
    connect(configura, &QPushButton::clicked, this, [] { PrinterPanel::configura(); });
    edVias = new QSpinBox(impressora);
    edVias->setObjectName(QStringLiteral("edVias"));
    // At least one copy is always requested, so viasImpressas_ equal to zero can only mean that
    // nothing was sent to the printer.
    edVias->setRange(1, 99);
    edVias->setValue(1);
    li->addRow(QStringLiteral("No. de Vias "), edVias);
    ckVisualizar = new QCheckBox(QString::fromUtf8("Visualizar Impressão"), impressora);
    ckVisualizar->setObjectName(QStringLiteral("ckVisualizar"));
    ckVisualizar->setChecked(true);
    li->addRow(ckVisualizar);
    layout->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir->setObjectName(QStringLiteral("BitBtnImprimir"));
    // Keeps Enter pressed in another field from starting the print through this button.
    imprimir->setAutoDefault(false);
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("BitBtnSair"));
    sair->setAutoDefault(false);
    botoes->addWidget(imprimir);
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    resize(640, 680);
    // Loaded once and drawn again on each report made by this dialog.
    logo_ = ReportLogo::carregar();

    connect(imprimir, &QPushButton::clicked, this, &TFrmConsultaCliente::BitBtnImprimirClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::close);
    connect(MaEmpresa, &QLineEdit::editingFinished, this, &TFrmConsultaCliente::MaEmpresaExit);
    connect(edtClienteInicial, &QLineEdit::editingFinished, this, [this] { edtClienteInicialExit(); });
    // The strings start empty, so a search that fills nothing leaves the field as it was.
    connect(SpEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        if (!codigo.trimmed().isEmpty())
            MaEmpresa->setText(codigo.trimmed());
    });
    // Here the second result is used, the client's key, while the company search above uses the
    // first, the code to show.
    connect(spClienteInicial, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaCliente(QString(), codigo, registro);
        if (!registro.trimmed().isEmpty())
            LocalizarClientePorCodigo(registro.trimmed());
    });
    // The filter is needed for F2 and Enter to be handled before the edit box sees them.
    for (QLineEdit* e : {MaEmpresa, edtClienteInicial})
        e->installEventFilter(this);
}

bool TFrmConsultaCliente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2) {
            (watched == MaEmpresa ? SpEmpresa : spClienteInicial)->click();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is consumed here, so the edit box does not emit editingFinished for it; the
            // exit handlers run when the focus leaves the field.
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmConsultaCliente::MaEmpresaExit()
{
    // A blank company is left blank on purpose, since it has its own meaning when the report is
    // run.
    const QString texto = MaEmpresa->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const int n = texto.toInt(&ok);
    // Text that does not fit an integer clears the field; a valid number is rewritten by StrZero
    // with width 4.
    MaEmpresa->setText(ok ? StrZero(n, 4) : QString());
}

// Finds the client by cfcodigo, the key returned by the search, and not by the short code typed by
// users. On success the field, the label and cliente_ change together. With a blank id, no
// matching row or a database error it returns false and leaves all three untouched.
bool TFrmConsultaCliente::LocalizarClientePorCodigo(const QString& id)
{
    if (id.trimmed().isEmpty())
        return false;
    try {
        QSqlQuery q = consultar(
            QStringLiteral(
                "Select cl_reduzido, cl_fantasia, cfcodigo From Clientes where cfcodigo = :cfcodigo"),
            {{QStringLiteral("CFCODIGO"), id.trimmed().toInt()}});
        if (!db::nextRow(q)) {
            MessageService::show({MessageKind::Information, QStringLiteral("KvMarlo"),
                                  QString::fromUtf8("Não foi possível localizar o cliente.")});
            return false;
        }
        // setText does not emit editingFinished, so filling the field does not start a second
        // lookup.
        edtClienteInicial->setText(q.value(0).toString().trimmed());
        lbClienteInicial->setText(q.value(1).toString().trimmed());
        cliente_ = q.value(2).toInt();
        return true;
    } catch (const db::DatabaseError& e) {
        MessageService::error(configuracaoEmpresa().caption, e.message());
        return false;
    }
}

// Resolves the typed short code in two steps: first to the client's key, then to the row with that
// key in the company that holds the client registry. Returns true for a blank field, which means
// no particular client, or when the row is found.
bool TFrmConsultaCliente::edtClienteInicialExit()
{
    const QString texto = edtClienteInicial->text().trimmed();
    if (texto.isEmpty()) {
        // The old key is cleared with the label, so that an earlier client does not stay behind an
        // empty field.
        cliente_ = 0;
        lbClienteInicial->clear();
        return true;
    }
    edtClienteInicial->setText(StrZero(texto.toInt(), 5));
    try {
        QString codigo;
        ui::PegarCodigoClientePorReduzido(edtClienteInicial->text(), QString(), codigo);
        // A lookup that leaves the code blank converts to 0, and the query below then searches for
        // key 0.
        cliente_ = codigo.trimmed().toInt();
        QSqlQuery q = consultar(
            QStringLiteral("Select cfcodigo, cl_fantasia, cl_razao, cl_reduzido From Clientes "
                           "Where cfcodigo = :Data1 and cecodemp = :cecodemp"),
            {{QStringLiteral("DATA1"), cliente_},
             {QStringLiteral("CECODEMP"), ui::empresaDoCadastro(configuracaoEmpresa().EM_CLIENTECOD)}});
        if (db::nextRow(q)) {
            lbClienteInicial->setText(q.value(1).toString().trimmed());
            return true;
        }
    } catch (const db::DatabaseError& e) {
        MessageService::error(configuracaoEmpresa().caption, e.message());
    }
    // Reached when no row is found and also after a database error, whose own message has been
    // shown by then. The focus goes back to the field so that the code can be corrected.
    MessageService::error(QStringLiteral("KvDMarlo"), QStringLiteral("Cliente não localizado."));
    lbClienteInicial->clear();
    edtClienteInicial->setFocus();
    return false;
}

ClientListFilter TFrmConsultaCliente::filtro() const
{
    ClientListFilter f;
    f.empresa = MaEmpresa->text().trimmed();
    // The field decides whether there is a client filter; cliente_ may still hold the key of an
    // earlier one until the exit handler runs. With the field empty the filter gets 0.
    f.cliente = edtClienteInicial->text().trimmed().isEmpty() ? 0 : cliente_;
    f.somenteAtivos = rbSomenteAtivos->isChecked();
    // Legal entities give 1, individuals 2 and everyone 0.
    f.tipo = rbJuridica->isChecked() ? 1 : rbFisica->isChecked() ? 2 : 0;
    // The visible tab chooses the kind of filter. Codes listed on the other tab are kept on screen
    // but do not enter the query.
    f.porAtividade = PageControl1->currentWidget() == TabAtividade;
    f.codigos = (f.porAtividade ? frmListFiltAtividade : frmListFiltVendedor)->codigos();
    f.exibirEndereco = CheckBoxEndereco->isChecked();
    return f;
}

void TFrmConsultaCliente::BitBtnImprimirClick()
{
    ClientListFilter f = filtro();
    // Reset first, so an error, an empty result or a preview leaves it at zero; it changes only
    // after the pages have been printed.
    viasImpressas_ = 0;
    QList<ClientListRow> linhas;
    QString usuario;
    try {
        users::TDadosUsuario& dados = users::dadosUsuario();
        // The companies are loaded before TodasEmpresas and Empresas are read, since the
        // restriction below is built from them.
        dados.PegarEmpresas();
        usuario = dados.Nome;
        // A blank company lists only the companies the user may see.
        if (f.empresa.isEmpty() && !dados.TodasEmpresas)
            f.empresasPermitidas = dados.Empresas;
        linhas = ClientListReport::consultar(f);
    } catch (const db::DatabaseError& e) {
        MessageService::show({MessageKind::Information, QString(), e.message()});
        return;
    } catch (const std::exception& e) {
        MessageService::show({MessageKind::Information, QString(), QString::fromUtf8(e.what())});
        return;
    }
    // With no rows the method stops before drawing, and relatorio_ keeps the report of an earlier
    // run.
    if (linhas.isEmpty()) {
        MessageService::information(QStringLiteral("KvMarlo"), QStringLiteral("Nenhum cliente selecionado."));
        return;
    }
    const ConfiguracaoEmpresa& empresa = configuracaoEmpresa();
    ClientListHeader h;
    // A report title made only of spaces counts as blank, and the company's registered name is
    // used instead.
    h.tituloEmpresa =
        empresa.tituloRelatorio.trimmed().isEmpty() ? empresa.EM_RAZAO : empresa.tituloRelatorio;
    h.usuario = usuario;
    h.emissao = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    relatorio_ = ClientListReport::desenhar(linhas, f, h);
    // The logo goes on after the report is drawn, because its box is worked out from the finished
    // document.
    ReportLogo::desenhar(relatorio_, logo_, ReportLogo::caixaDireita(relatorio_, 0.4, 0.6));
    // The preview replaces direct printing: the method returns here, and the number of copies is
    // not used.
    if (ckVisualizar->isChecked()) {
        ui::TFrmQckrptPreview::MostrarRelatorio(relatorio_);
        return;
    }
    try {
        imprimirVias(relatorio_, edVias->value());
        // Recorded only after imprimirVias returns, so a failure to start the printer leaves the
        // count at zero.
        viasImpressas_ = edVias->value();
    } catch (const std::exception& e) {
        MessageService::show({MessageKind::Information, QString(), QString::fromUtf8(e.what())});
    }
}

}  // namespace kv::registries
