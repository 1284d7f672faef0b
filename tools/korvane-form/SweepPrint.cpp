// `--sweep print`: every print, preview and report button with no printer.
#include "FormSweeps.h"
#include "SweepTools.h"

#include "common/TConfigurarImpressora.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "platform/Registry.h"
#include "ui/EscapedErrors.h"

#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>

namespace kv::tools {

namespace {

bool botaoDeImpressao(const QAbstractButton* b)
{
    static const QRegularExpression imprime(
        QString::fromUtf8("imprim|impress|visualiz|preview|relat[óo]rio|emitir|boleto|cheque"),
        QRegularExpression::CaseInsensitiveOption);
    return imprime.match(sweep::texto(b)).hasMatch() || imprime.match(b->objectName()).hasMatch();
}

// What /dev holds: a print that found no port must not leave one there.
QStringList dispositivos()
{
    return QDir(QStringLiteral("/dev")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Whether the workstation has printer settings: reading them must not
// invent a printer and store it.
bool impressoraConfigurada()
{
    Registry registry;
    return registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), false) &&
           registry.valueExists(QStringLiteral("Tipo"));
}

// The windows whose print, with nothing chosen yet, shows nothing because
// that is what they do: the press waits for a list, a range or a record.
// Any other window that shows nothing leaves the clerk guessing.
const QHash<QString, QString>& silenciosPrevistos()
{
    static const QHash<QString, QString> previstos{
        {QStringLiteral("FrmRecibosCReceber"), QStringLiteral("no header company: its check says nothing")},
        {QStringLiteral("FrmConsultaSaldo"), QStringLiteral("no balance listed yet")},
        {QStringLiteral("FRMCancelaCopiaCheque"), QStringLiteral("no cheque copy listed")},
        {QStringLiteral("TFrmImpPedido"), QStringLiteral("the graphic print of a range with no order")},
        {QStringLiteral("TFrmConsultaComissaoContrato"), QStringLiteral("no commission listed")},
        {QStringLiteral("TfrmCadOrdemServico"), QStringLiteral("no service order loaded")},
        {QStringLiteral("TfrmOrdemServico"), QStringLiteral("no service order selected")},
        {QStringLiteral("frmRelPedCompra"), QStringLiteral("the order numbers are empty")},
        {QStringLiteral("frmRelCotacao"), QStringLiteral("the quotation numbers are empty")},
        {QStringLiteral("TFrmRelExtratoEstoq"), QStringLiteral("no product to print")},
    };
    return previstos;
}

// The marks a print leaves on its documents: an invoice's status, a cheque
// copy's "printed", a receivable title's boleto notice and an account's
// last nosso número and cheque number. A print that went nowhere changes
// none of them.
QHash<QString, QString> marcasDeImpressao()
{
    static const QString sql = QStringLiteral(
        "select 'NOTASAIDA ' || NF_REGISTRO, coalesce(cast(NF_STATUS as varchar(20)), '') from NOTASAIDA "
        "union all select 'COPIACHEQUE ' || CC_REGISTRO, coalesce(CC_IMPRESSO, '') from COPIACHEQUE "
        "union all select 'CLITITULOS ' || TI_REGISTRO, coalesce(TI_AVISO, '') from CLITITULOS "
        "union all select 'CONTAS ' || CT_REGISTRO, "
        "coalesce(cast(CT_NOSSONUMERO as varchar(30)), '') || '/' || coalesce(CT_NUMCHEQUE, '') from CONTAS");
    QSqlQuery q(db::connection());
    if (!q.exec(sql))
        throw db::DatabaseError(db::serverMessage(q), sql);
    QHash<QString, QString> marcas;
    while (db::nextRow(q))
        marcas.insert(q.value(0).toString(), q.value(1).toString());
    return marcas;
}

// A date field the window leaves empty for the clerk to fill.
bool campoDeDataVazio(const QLineEdit* e)
{
    const QString mascara = e->inputMask();
    return (mascara.startsWith(QLatin1String("99/99/9999")) ||
            mascara.startsWith(QLatin1String("00/00/0000"))) &&
           e->isVisible() && e->isEnabled() && !e->isReadOnly() &&
           e->text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

bool podeImprimir(const QAbstractButton* b)
{
    return botaoDeImpressao(b) && !b->isCheckable() && b->isVisible() && b->isEnabled();
}

}  // namespace

QStringList FormSweeps::sweepPrint(QWidget& form, int& tried)
{
    QStringList faults;
    const QStringList antes = dispositivos();
    const bool impressoraAntes = impressoraConfigurada();
    QHash<QString, QString> marcasAntes;
    ui::runUserAction([&] { marcasAntes = marcasDeImpressao(); });
    QStringList silenciosos;
    QList<QPointer<QAbstractButton>> botoes;
    QSet<QAbstractButton*> vistos;
    const auto juntarBotoes = [&] {
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            if (podeImprimir(b) && !vistos.contains(b)) {
                vistos.insert(b);
                botoes << b;
            }
    };
    // The preview boxes off: each print goes to the printer there is not,
    // where it must be refused with the documents left as they were. The
    // preview buttons still show theirs.
    static const QRegularExpression previa(QStringLiteral("visualiz"),
                                           QRegularExpression::CaseInsensitiveOption);
    for (QCheckBox* c : form.findChildren<QCheckBox*>())
        if (previa.match(c->text()).hasMatch() && c->isChecked() && c->isEnabled())
            ui::runUserAction([&] { c->setChecked(false); });
    // What a clerk does before printing: a range of dates wide enough for
    // everything where the window leaves it empty, then list what there is,
    // so that the print meets the window's documents where there are any.
    const QList<QLineEdit*> datasVazias = [&] {
        QList<QLineEdit*> l;
        for (QLineEdit* e : form.findChildren<QLineEdit*>())
            if (campoDeDataVazio(e))
                l << e;
        return l;
    }();
    for (qsizetype i = 0; i < datasVazias.size(); ++i)
        datasVazias.at(i)->setText(i % 2 == 0 ? QStringLiteral("01/01/2000") : QStringLiteral("31/12/2099"));
    static const QRegularExpression listar(QStringLiteral("^(localizar|filtrar|consultar|saldo)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QList<QPointer<QPushButton>> listagens = [&] {
        QList<QPointer<QPushButton>> l;
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (listar.match(sweep::texto(b)).hasMatch())
                l << b;
        return l;
    }();
    for (const QPointer<QPushButton>& b : listagens)
        if (b && b->isVisible() && b->isEnabled())
            ui::runUserAction([&] { b->click(); });
    juntarBotoes();
    // A window a press closed is gone with its children.
    const QPointer<QWidget> janela(&form);
    for (qsizetype i = 0; i < botoes.size(); ++i) {
        const QPointer<QAbstractButton> b = botoes.at(i);
        if (!b || !b->isVisible() || !b->isEnabled())
            continue;
        ++tried;
        const QString qual = sweep::nome(b) + QStringLiteral(" \"") + sweep::texto(b) + QLatin1Char('"');
        const int caixas = int(boxes_.size()), dialogos = dialogs_;
        const QWidgetList janelasAntes = QApplication::topLevelWidgets();
        QList<QPointer<QWidget>> ocultos;
        for (QWidget* w : form.findChildren<QWidget*>())
            if (!w->isVisible())
                ocultos << w;
        ui::runUserAction([&] { b->click(); });
        QApplication::processEvents();
        QList<QPointer<QWidget>> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!janelasAntes.contains(w) && w->isVisible())
                abertas << w;
        // A panel the press brought up (a print choice) is shown too; its
        // own print buttons are pressed in their turn.
        const bool painel = std::any_of(ocultos.cbegin(), ocultos.cend(),
                                        [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
        // Refused in words, asked in a dialog or shown in a window: the
        // clerk sees where the print went.
        if (caixas == int(boxes_.size()) && dialogos == dialogs_ && abertas.isEmpty() && !painel)
            silenciosos << qual;
        ui::runUserAction([&] {
            for (const QPointer<QWidget>& w : abertas)
                if (w)
                    w->close();
        });
        QApplication::processEvents();
        if (painel && janela)
            juntarBotoes();
    }
    const QStringList depois = dispositivos();
    for (const QString& d : depois)
        if (!antes.contains(d))
            faults << QStringLiteral("/dev/%1 was created").arg(d);
    if (!impressoraAntes && impressoraConfigurada())
        faults << QStringLiteral("printer settings were written for a workstation that has none");
    QHash<QString, QString> marcasDepois;
    ui::runUserAction([&] { marcasDepois = marcasDeImpressao(); });
    for (auto it = marcasAntes.cbegin(); it != marcasAntes.cend(); ++it)
        if (marcasDepois.value(it.key()) != it.value())
            faults << QStringLiteral("the print mark of %1 changed from \"%2\" to \"%3\"")
                          .arg(it.key(), it.value(), marcasDepois.value(it.key()));
    if (!silenciosos.isEmpty()) {
        const QString porque = silenciosPrevistos().value(form.objectName());
        if (porque.isEmpty())
            faults << QStringLiteral("pressed with nothing shown: ") + silenciosos.join(QStringLiteral(", "));
        else
            out_ << "note\t" << form.objectName() << "\tpressed with nothing shown, as it should (" << porque
                 << "): " << silenciosos.join(QStringLiteral(", ")) << '\n';
    }
    return faults;
}

}  // namespace kv::tools
