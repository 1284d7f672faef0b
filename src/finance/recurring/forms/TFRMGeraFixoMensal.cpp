/*
 * Gathers the month, issue date, client or day range, series and numbering choice, and passes them
 * to MonthlyBillingRun as one request. Fields are checked as they lose focus, through an event
 * filter, and the chosen client's key is kept in cliente_ beside the name label that confirms it.
 * Fleet access, the invoice number prompt and the printing of settled titles are callbacks set in
 * the constructor, so a caller can replace them before the run. The run reports its percentage
 * through a callback that pumps events, and settled titles are printed after it ends.
 */
#include "finance/recurring/forms/TFRMGeraFixoMensal.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FieldLookups.h"
#include "common/Formatting.h"
#include "common/TextPrinter.h"
#include "db/DatabaseError.h"
#include "finance/recurring/MonthlyBillingInvoices.h"
#include "finance/recurring/forms/DateEdits.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TfgaShowP.h"
#include "users/LoggedUser.h"
#include "users/TDaMoGer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::finance::recurring {

namespace {

// The validator accepts digits and also an empty text, so a blank stays possible. `tamanho` counts
// characters and `largura` pixels.
QLineEdit* digitos(QWidget* pai, const char* nome, int tamanho, int largura)
{
    auto* e = ui::namedWidget<QLineEdit>(pai, nome);
    e->setMaxLength(tamanho);
    e->setMaximumWidth(largura);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

}  // namespace

TFRMGeraFixoMensal::TFRMGeraFixoMensal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMGeraFixoMensal"));
    setWindowTitle(QStringLiteral("Gerar Fixos Mensais"));
    auto* raiz = new QVBoxLayout(this);
    auto* aviso = ui::namedWidget<QLabel>(this, "Label4");
    aviso->setText(QStringLiteral("Esta rotina gera lançamentos de [Títulos a Receber] com base na tela de "
                                  "cadastro de\n \"Lançamentos Fixos\" e \"Lançamento Avulso\".\n\nObs.: "
                                  "Possíveis lançamentos gerados serão excluídos."));
    raiz->addWidget(aviso);

    auto* g = new QGridLayout;
    raiz->addLayout(g);
    maMesReferencia = ui::namedWidget<QLineEdit>(this, "maMesReferencia");
    maMesReferencia->setInputMask(QStringLiteral("99/9999;_"));
    maMesReferencia->setMaximumWidth(90);
    // Six digits without the slash, which the mask puts in: March 2024 is set as 032024 and shows
    // as 03/2024.
    maMesReferencia->setText(dataDoServidor().toString(QStringLiteral("MMyyyy")));
    maDataEmissao = ui::namedWidget<QLineEdit>(this, "maDataEmissao");
    maDataEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    maDataEmissao->setMaximumWidth(100);
    maCliente = digitos(this, "maCliente", 5, 80);
    stCliente = ui::namedWidget<QLabel>(this, "stCliente");
    MaDiaI = digitos(this, "MaDiaI", 2, 40);
    MaDiaF = digitos(this, "MaDiaF", 2, 40);
    edtSerie = ui::namedWidget<QLineEdit>(this, "edtSerie");
    edtSerie->setMaxLength(6);
    edtSerie->setMaximumWidth(80);
    ckNumeracaoSequencial = ui::namedCheckBox(this, "ckNumeracaoSequencial",
                                              QStringLiteral("Utilizar Numeração Sequencial"));
    ckNumeracaoSequencial->setChecked(true);
    lanumeroNF = ui::namedWidget<QLabel>(this, "lanumeroNF");
    lanumeroNF->setText(QStringLiteral("Número"));
    edtNumeroNF = digitos(this, "edtNumeroNF", 6, 80);
    // Sequential numbering was checked before the toggled handler is connected, so the disabled
    // state that goes with it is set here by hand.
    lanumeroNF->setEnabled(false);
    edtNumeroNF->setEnabled(false);

    g->addWidget(new QLabel(QStringLiteral("Mês/Ano:"), this), 0, 0);
    g->addWidget(maMesReferencia, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Emissão:"), this), 0, 2);
    g->addWidget(maDataEmissao, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cliente:"), this), 1, 0);
    g->addWidget(maCliente, 1, 1);
    g->addWidget(stCliente, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dia inicial:"), this), 2, 0);
    g->addWidget(MaDiaI, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Dia final:"), this), 2, 2);
    g->addWidget(MaDiaF, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Série"), this), 3, 0);
    g->addWidget(edtSerie, 3, 1);
    g->addWidget(ckNumeracaoSequencial, 4, 0, 1, 2);
    g->addWidget(lanumeroNF, 4, 2);
    g->addWidget(edtNumeroNF, 4, 3);
    g->setColumnStretch(4, 1);

    prGeraFixos = ui::namedWidget<QProgressBar>(this, "prGeraFixos");
    prGeraFixos->setRange(0, 100);
    prGeraFixos->setValue(0);
    raiz->addWidget(prGeraFixos);
    auto* rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    BtnGerar = ui::namedButton(this, "BtnGerar", QStringLiteral("&Gerar"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnGerar);
    rodape->addWidget(BtnSair);

    ui::adicionarPesquisa(maCliente, QStringLiteral("SpCliente"), [this] { SpClienteClick(); });
    ui::enterAvancaCampo(this, {BtnGerar, BtnSair});
    connect(BtnGerar, &QPushButton::clicked, this, &TFRMGeraFixoMensal::BtnGerarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // A number can be typed just when sequential numbering is off.
    connect(ckNumeracaoSequencial, &QCheckBox::toggled, this, [this](bool marcado) {
        lanumeroNF->setEnabled(!marcado);
        edtNumeroNF->setEnabled(!marcado);
    });
    // textChanged, unlike textEdited, also fires for setText, so the last day that MaDiaIExit
    // fills in updates the client field too.
    connect(MaDiaI, &QLineEdit::textChanged, this, &TFRMGeraFixoMensal::diasMudaram);
    connect(MaDiaF, &QLineEdit::textChanged, this, &TFRMGeraFixoMensal::diasMudaram);
    // Typing makes the old key stale, so key and name go together. A setText from the search or
    // from zero padding does not come through here.
    connect(maCliente, &QLineEdit::textEdited, this, [this] {
        cliente_ = 0;
        stCliente->clear();
    });
    for (QLineEdit* e : {MaDiaI, maCliente, edtSerie})
        e->installEventFilter(this);

    // The tests run in order of dependence: the ODBC source, the data module that owns the
    // connection, then the open connection itself. Any miss gives no reader, and the run then
    // receives a null pointer.
    frota = []() -> std::optional<FleetReader> {
        if (!ExisteFonteODBC(QStringLiteral("FrotaDB")) || !users::daMoGer())
            return std::nullopt;
        const QSqlDatabase db = users::daMoGer()->DBFrotaDB();
        if (!db.isOpen())
            return std::nullopt;
        return FleetReader::ler(db);
    };
    // Cancelling gives nullopt, while confirming a blank box gives an empty string, so the run can
    // tell the two apart.
    perguntarNumero = [this](const QString& legenda, const QString& pergunta) -> std::optional<QString> {
        bool ok = false;
        const QString texto = QInputDialog::getText(this, legenda, pergunta, QLineEdit::Normal, QString(), &ok);
        return ok ? std::optional<QString>(texto) : std::nullopt;
    };
    // The inner block destroys the print stream before the preview is asked to show `destino`. A
    // false return from AbrirImpressora ends the job without a message, while a PrintError is
    // shown.
    imprimirTitulosBaixados = [](const QStringList& linhas) {
        QString destino;
        {
            TextPrintStream saida;
            try {
                if (!AbrirImpressora(saida, destino, 2, 1))
                    return;
            } catch (const PrintError& e) {
                MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
                return;
            }
            for (const QString& l : linhas)
                ImprimirLinha(saida, l);
        }
        ui::VisualizarImpressao(destino, int(linhas.size()));
    };
}

MonthlyBillingRequest TFRMGeraFixoMensal::pedido() const
{
    MonthlyBillingRequest p;
    // The masks' texts as typed, blanks as spaces and the literals left out
    // of the month: "mmyyyy".
    const QString mes = maMesReferencia->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    // Position 2 holds the slash and is skipped: "03/2024" gives "03" and "2024", joined as
    // "032024".
    p.mesAno = mes.mid(0, 2) + mes.mid(3, 4);
    const QString emissao = maDataEmissao->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    // An untouched mask is just slashes and blanks, and is sent as an empty string. A partly typed
    // date is passed on with its spaces.
    p.dataEmissao = QString(emissao).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : emissao;
    p.diaInicial = MaDiaI->text();
    p.diaFinal = MaDiaF->text();
    // The key counts when a client name is on screen, because mostrarCliente can hold a key for
    // which no name was found.
    p.cliente = stCliente->text().isEmpty() ? 0 : cliente_;
    p.serie = edtSerie->text();
    p.numeracaoSequencial = ckNumeracaoSequencial->isChecked();
    p.numeroNF = edtNumeroNF->text();
    return p;
}

// A first day of 5 becomes 05 and is copied to the last day, so billing one day takes one entry. A
// wider range needs its last day typed after this field is left. A blank first day changes
// nothing.
void TFRMGeraFixoMensal::MaDiaIExit()
{
    const QString dia = MaDiaI->text().trimmed();
    if (dia.isEmpty())
        return;
    MaDiaI->setText(StrZero(dia.toInt(), 2));
    MaDiaF->setText(MaDiaI->text());
}

void TFRMGeraFixoMensal::diasMudaram()
{
    // A day range and a single client exclude each other.
    const bool semDias = MaDiaI->text().trimmed().isEmpty() && MaDiaF->text().trimmed().isEmpty();
    maCliente->setEnabled(semDias);
    maCliente->setStyleSheet(semDias ? QString() : QStringLiteral("background-color: silver"));
}

// Unlike the name, the key is stored unchecked: a code with no match leaves the label empty, and
// maClienteExit reads that as not found.
void TFRMGeraFixoMensal::mostrarCliente(int codigo)
{
    cliente_ = codigo;
    stCliente->setText(codigo > 0 ? PegarCampoPorChaveSemTrim(QStringLiteral("CLIENTES"),
                                                              QStringLiteral("CFCODIGO"),
                                                              QStringLiteral("CL_RAZAO"), codigo,
                                                              configuracaoEmpresa().EM_CLIENTECOD)
                                  : QString());
}

bool TFRMGeraFixoMensal::maClienteExit()
{
    if (maCliente->text().trimmed().isEmpty()) {
        mostrarCliente(0);
        return true;
    }
    // Key and name are cleared together on typing, so having both means the text has already been
    // resolved.
    if (cliente_ > 0 && !stCliente->text().isEmpty())
        return true;
    // The lookup is given the five-digit form, so 42 is padded to 00042 first.
    maCliente->setText(PreencherZerosEsquerda(maCliente->text().trimmed(), 5));
    try {
        QString codigo;
        ui::PegarCodigoClientePorReduzido(maCliente->text(), QString(), codigo);
        mostrarCliente(codigo.toInt());
    } catch (const db::DatabaseError& e) {
        mostrarCliente(0);
        MessageService::error(configuracaoEmpresa().caption, e.message());
        return false;
    }
    // Covers a code without a key as well as a key without a name. The key is reset so that none
    // is left behind for the request.
    if (stCliente->text().isEmpty()) {
        cliente_ = 0;
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Código não localizado!!!"));
        maCliente->setFocus();
        return false;
    }
    return true;
}

// A database error and an unknown series both give false, but just the unknown series pulls the
// focus back to the field.
bool TFRMGeraFixoMensal::edtSerieExit()
{
    bool valida = true;
    try {
        valida = MonthlyBillingInvoices::serieValida(edtSerie->text());
    } catch (const db::DatabaseError& e) {
        MessageService::error(configuracaoEmpresa().caption, e.message());
        return false;
    }
    if (!valida) {
        MessageService::error(configuracaoEmpresa().caption, QStringLiteral("Série Inválida!!!"));
        edtSerie->setFocus();
    }
    return valida;
}

void TFRMGeraFixoMensal::SpClienteClick()
{
    // If the client field has the focus, moving it away fires that field's exit check now, before
    // the search opens, and not later against the code the search writes.
    MaDiaI->setFocus();
    QString codigo;
    QString registro;
    ui::PesquisaClienteReduzido(QString(), codigo, configuracaoEmpresa().EM_CLIENTECOD, QString(), registro);
    if (registro.trimmed().isEmpty() || registro.toInt() <= 0)
        return;
    // setText does not emit textEdited, so the client shown next is not cleared by the typing
    // handler.
    maCliente->setText(codigo.trimmed());
    mostrarCliente(registro.toInt());
}

// The buttons are disabled for the whole run because its progress callback pumps events, and a
// click handled there could start a second run or close the window.
void TFRMGeraFixoMensal::BtnGerarClick()
{
    BtnGerar->setEnabled(false);
    BtnSair->setEnabled(false);
    prGeraFixos->setValue(0);
    MonthlyBillingRun::Resultado r;
    try {
        // Declared outside the call because the run is handed a pointer into this optional, which
        // has to outlive it.
        std::optional<FleetReader> leitor;
        if (frota)
            leitor = frota();
        r = MonthlyBillingRun::executar(pedido(), users::loggedUser().id(), perguntarNumero,
                                        leitor ? &*leitor : nullptr, dataDoServidor(), [this](int p) {
                                            prGeraFixos->setValue(p);
                                            QCoreApplication::processEvents();
                                        });
    } catch (const db::DatabaseError& e) {
        MessageService::error(configuracaoEmpresa().caption, e.message());
    }
    BtnGerar->setEnabled(true);
    BtnSair->setEnabled(true);
    // Printing waits until the run is over and the buttons are back. It needs a run that reports
    // generated, a non-empty list and a callback that has not been emptied.
    if (r.gerado && !r.titulosBaixados.isEmpty() && imprimirTitulosBaixados)
        imprimirTitulosBaixados(r.titulosBaixados);
}

// The checks run for their effects and the event then goes on to the field. MaDiaF is not watched,
// so leaving it triggers no check.
bool TFRMGeraFixoMensal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == MaDiaI)
            MaDiaIExit();
        else if (watched == maCliente)
            maClienteExit();
        else if (watched == edtSerie)
            edtSerieExit();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::recurring
