/*
 * Runs a dialog that lists titles in a read-only grid and swaps their code for one chosen in a
 * combo box. montar comes first, since the other methods use the widgets and data sets it stores;
 * abrirTitulos and abrirCandidatas then load the grid and the combo. On OK the chosen key goes to
 * trocar, and after success trocado is called, the user is told and the dialog closes. A failed
 * swap is shown and leaves the dialog open for another try.
 */
#include "finance/titles/forms/CodeSwapWindow.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <exception>

namespace kv::finance::titles {

CodeSwapWindow::CodeSwapWindow(QWidget* parent) : QDialog(parent) {}

// Call it once per window: a second call with the same buttons would connect them again, and one
// click would run BtnOkClick twice.
void CodeSwapWindow::montar(const Tela& tela, const Formato& formato, db::DataSet* titulos,
                            db::DataSet* candidatas)
{
    tela_ = tela;
    formato_ = formato;
    QryTitulos = titulos;
    candidatas_ = candidatas;
    auto* modelo = new db::DataSetModel(QryTitulos, tela_.grade);
    const QStringList colunas{QStringLiteral("TI_DTAEMISSAO"),    formato_.parte,
                              QStringLiteral("TI_DUPLICATA"),     QStringLiteral("TI_VLRTITULO"),
                              QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("TI_DTABAIXA")};
    // Headings pair with the columns above by position, so a column added there needs its heading
    // at the same place here.
    const QStringList titulosColunas{QString::fromUtf8("Data Emissão"), QStringLiteral("Cliente"),
                                     QString::fromUtf8("Título"),       QStringLiteral("Valor"),
                                     QStringLiteral("Data Vencimento"), QStringLiteral("Data Baixa")};
    modelo->setColumns(colunas);
    for (int i = 0; i < colunas.size(); ++i)
        modelo->setTitle(colunas[i], titulosColunas[i]);
    // The grid's texts: dates as dd/mm/yyyy, the value as "#,0.00".
    modelo->setFormatter([valor = formato_.valor](const QString& campo, const QVariant& v) {
        // Nulls leave the cell empty before any formatting is tried, as with the settlement date
        // of an open title.
        if (v.isNull())
            return QString();
        if (campo.compare(QLatin1String("TI_VLRTITULO"), Qt::CaseInsensitive) == 0)
            return valor(v);
        // The prefix covers the three date columns. Going through toDateTime handles plain dates
        // and timestamps alike.
        if (campo.startsWith(QLatin1String("TI_DTA"), Qt::CaseInsensitive))
            return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    });
    tela_.grade->setModel(modelo);
    // setModel gives the grid a new selection model, so the binding has to come after it.
    modelo->bindSelection(tela_.grade->selectionModel());
    tela_.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tela_.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    tela_.grade->horizontalHeader()->setStretchLastSection(true);
    tela_.candidatas->setMaxVisibleItems(15);
    // Push buttons in a dialog are auto-default, so Enter with the focus on Cancel would otherwise
    // press it.
    tela_.cancelar->setAutoDefault(false);

    connect(tela_.ok, &QPushButton::clicked, this, &CodeSwapWindow::BtnOkClick);
    connect(tela_.cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString CodeSwapWindow::titulo() const
{
    return tela_.titulo->text();
}

void CodeSwapWindow::setTitulo(const QString& titulo)
{
    tela_.titulo->setText(titulo);
}

bool CodeSwapWindow::abrirTitulos(const QString& parametro, int registro)
{
    try {
        // Closing and opening again runs the query with the new parameter.
        QryTitulos->close();
        QryTitulos->setParam(parametro, registro);
        QryTitulos->open();
        tela_.grade->resizeColumnsToContents();
        return true;
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
        return false;
    }
}

void CodeSwapWindow::abrirCandidatas(const QString& parametro, int registro)
{
    try {
        candidatas_->close();
        candidatas_->setParam(parametro, registro);
        candidatas_->open();
    } catch (const db::DatabaseError& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), e.message());
    }
    // Runs after a failure too, so the combo does not go on offering the candidates of an earlier
    // load.
    preencherCandidatas();
}

void CodeSwapWindow::preencherCandidatas()
{
    QComboBox* combo = tela_.candidatas;
    combo->clear();
    // The blank first entry carries key 0, which BtnOkClick refuses, so the user has to make a
    // choice.
    combo->addItem(QString(), 0);
    if (!candidatas_->isOpen())
        return;
    // Record numbers start at 1. The loop moves the set's current record and leaves it on the last
    // one.
    for (int i = 1; i <= candidatas_->recordCount(); ++i) {
        candidatas_->setRecNo(i);
        // The spaces after the code matter: escolher finds an entry by the code followed by a
        // space.
        combo->addItem(candidatas_->value(formato_.codigo).toString() + QStringLiteral("  ") +
                           candidatas_->value(formato_.descricao).toString(),
                       candidatas_->value(formato_.registro).toInt());
    }
    combo->setCurrentIndex(0);
}

// An empty combo has no current data, which also reads as 0.
int CodeSwapWindow::escolhida() const
{
    return tela_.candidatas->currentData().toInt();
}

bool CodeSwapWindow::escolher(const QString& codigo)
{
    QComboBox* combo = tela_.candidatas;
    // Starts at 1 to pass over the blank entry. The space after the code makes "12" match "12
    // Aluguel" but not "123  Luz". Without a match the choice stays as it was.
    for (int i = 1; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(codigo + QLatin1Char(' '))) {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

void CodeSwapWindow::BtnOkClick()
{
    const QString legenda = ui::TKvRegistryForm::nomeModulo();
    const int nova = escolhida();
    if (nova <= 0) {
        MessageService::warning(legenda, formato_.semEscolha);
        tela_.candidatas->setFocus();
        return;
    }
    int linhas = 0;
    try {
        // The database error is caught first to show its own message; other exceptions give their
        // what() text. Both paths return before accept.
        linhas = trocar(nova);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda, e.message());
        return;
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
        return;
    }
    // Called before the message and before the dialog closes, with the new key and the count
    // trocar returned.
    trocado(nova, linhas);
    // Said only once the move is committed.
    const QString concluido = QString::fromUtf8("Processo concluído com sucesso.");
    if (formato_.concluidoComoAviso)
        MessageService::warning(legenda, concluido);
    else
        MessageService::information(legenda, concluido);
    accept();
}

}  // namespace kv::finance::titles
