/*
 * Asks for a folder and a registration period, runs the carrier import with them and reports how
 * it ended. The constructor fills in the folder last used and a default period, and closing the
 * window stores the folder again. BtnPrintClick gathers the fields into a request whose callbacks
 * draw the progress and hand over parar_, the flag the stop button sets while the import is
 * running.
 */
#include "dataexchange/forms/TFrmImportacaoTransp.h"

#include "common/ConfiguracaoGlobal.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "dataexchange/TabelaDbf.h"
#include "dataexchange/forms/TFrmDiretorio.h"
#include "platform/MessageService.h"
#include "users/forms/EnterMovesFocus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::dataexchange {

namespace {

QDate dataTransp(const QLineEdit* e)
{
    // The input mask only forces digits into place, so this is where the calendar is checked:
    // 31/02/2024 fits the mask but gives an invalid QDate, as does a field left blank.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TFrmImportacaoTransp::TFrmImportacaoTransp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmImportacaoTransp"));
    setWindowTitle(QString::fromUtf8("Importação de Transportadora"));

    auto* botaoPasta = new QPushButton(QString::fromUtf8("Diretório "), this);
    botaoPasta->setObjectName(QStringLiteral("SpeedButton_Diretorio"));
    edtDiretorio = new QLineEdit(this);
    edtDiretorio->setObjectName(QStringLiteral("edtDiretorio"));
    edtDataInicial = new QLineEdit(this);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QLineEdit(this);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QLineEdit* e : {edtDataInicial, edtDataFinal}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
    }
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDataInicial);
    datas->addWidget(edtDataFinal);
    datas->addStretch();

    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    SpeedButton_Parar = new QPushButton(QStringLiteral("Parar"), this);
    SpeedButton_Parar->setObjectName(QStringLiteral("SpeedButton_Parar"));
    Gauge->hide();
    SpeedButton_Parar->hide();
    lblCodigo = new QLabel(this);
    lblCodigo->setObjectName(QStringLiteral("lblCodigo"));
    BtnPrint = new QPushButton(QStringLiteral("&Importar"), this);
    BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));

    auto* campos = new QFormLayout;
    campos->addRow(botaoPasta, edtDiretorio);
    campos->addRow(QStringLiteral("Data "), datas);
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(Gauge, 1);
    progresso->addWidget(SpeedButton_Parar);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(new QLabel(QString::fromUtf8("Código"), this));
    codigo->addWidget(lblCodigo, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnPrint);
    botoes->addWidget(BtnSair);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addLayout(progresso);
    coluna->addLayout(codigo);
    coluna->addLayout(botoes);
    resize(460, 200);

    const QString pasta = UltimaPastaTransp();
    if (!pasta.trimmed().isEmpty())
        edtDiretorio->setText(pasta);
    const QDate hoje = QDate::currentDate();
    // Going back from the first of the month gives the whole previous month: on 31/03/2024 the
    // period starts on 01/02/2024, and in January it starts on 1 December of the year before.
    const QDate mesPassado = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    edtDataInicial->setText(mesPassado.toString(QStringLiteral("dd/MM/yyyy")));
    edtDataFinal->setText(hoje.toString(QStringLiteral("dd/MM/yyyy")));

    connect(botaoPasta, &QPushButton::clicked, this, [this] {
        const QString p = EscolherDiretorio(this, edtDiretorio->text());
        // An empty answer means the picker was cancelled, and the typed folder stays.
        if (!p.isEmpty())
            edtDiretorio->setText(p);
    });
    connect(SpeedButton_Parar, &QPushButton::clicked, this, [this] { parar_ = true; });
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmImportacaoTransp::BtnPrintClick);
    // Connected to close() so that the button passes through closeEvent, where the folder is
    // stored.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::close);
    users::EnterMovesFocus::install(*this);
}

void TFrmImportacaoTransp::closeEvent(QCloseEvent* e)
{
    // Stored whether or not an import was run, so the constructor can offer it next time.
    GuardarPastaTransp(edtDiretorio->text());
    QDialog::closeEvent(e);
}

void TFrmImportacaoTransp::BtnPrintClick()
{
    PedidoImportacaoTransp p;
    p.inicio = dataTransp(edtDataInicial);
    p.fim = dataTransp(edtDataFinal);
    // Tested before the progress bar appears, so there is nothing to undo on this way out.
    if (!p.inicio.isValid() || !p.fim.isValid()) {
        MessageService::error(QStringLiteral("KvA Marlo"), QString::fromUtf8("Data Inválida"));
        return;
    }
    p.pasta = edtDiretorio->text().trimmed();
    p.empresa = configuracaoGlobal().codigo;
    // The import runs on the window's own thread. Without processEvents the bar and the label
    // would not repaint, and a click on "Parar" would wait until the import had ended.
    p.progresso = [this](const QString& codigo, const QString& nome, int registro, int registros) {
        Gauge->setMaximum(registros);
        Gauge->setValue(registro);
        lblCodigo->setText(codigo + " " + nome);
        QApplication::processEvents();
    };
    p.parar = [this] { return parar_; };
    // Cleared for each run; a stop left over from an earlier one would otherwise reach this import
    // through the parar callback.
    parar_ = false;
    Gauge->show();
    SpeedButton_Parar->show();
    ResultadoImportacaoTransp r;
    QString erro;
    // Errors are kept as text instead of shown in the handlers, so that success and failure both
    // pass through the lines that hide and reset the progress before a message box opens.
    try {
        r = ImportarTransportadoras(p);
    } catch (const ErroDbf& e) {
        erro = e.mensagem();
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    Gauge->hide();
    SpeedButton_Parar->hide();
    Gauge->setValue(0);
    if (!erro.isEmpty()) {
        MessageService::error(QStringLiteral("Kv Marlo"), erro);
        return;
    }
    // A stop asked for by the user comes back as a normal result with interrompida set, not as an
    // exception.
    MessageService::warning(QStringLiteral("Kv Marlo"), r.interrompida ? QStringLiteral("Rotina Interrompida")
                                                                       : QString::fromUtf8("Rotina Executada Com Exíto"));
}

}  // namespace kv::dataexchange
