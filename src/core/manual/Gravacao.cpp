// The save and the delete of a manual line.
#include "manual/Gravacao.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "manual/Comum.h"
#include "proposals/Linhas.h"
#include "scope/Submersivel.h"
#include "text/Texto.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>

#include <cmath>

namespace vortiga::manual {

namespace {

const QStringList& tabelasFamilia()
{
    static const QStringList t{QStringLiteral("HORIZONTAL"), QStringLiteral("SUBMERSIVEL"), QStringLiteral("SUBMERSA"),
                               QStringLiteral("VERTICAIS"), QStringLiteral("POLPA")};
    return t;
}

bool existe(const QSqlDatabase& db, const QString& tabela, const QString& onde, const QVariantList& valores)
{
    return db::first(db, QStringLiteral("SELECT 1 FROM ") + tabela + onde, valores).has_value();
}

// INSERT of key + columns, or UPDATE of the columns by the key, whichever the row's existence asks.
// Columns in `soNaCriacao` are written by the INSERT only: an update keeps what the row has.
void gravaRow(const QSqlDatabase& db, const QString& tabela, const QStringList& colunasChave,
              const QVariantList& valoresChave, const Colunas& colunas, const QStringList& soNaCriacao = {})
{
    QString onde;
    for (int i = 0; i < colunasChave.size(); ++i)
        onde += (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + colunasChave[i] + QStringLiteral(" = ?");
    QVariantList valores;
    if (existe(db, tabela, onde, valoresChave)) {
        QStringList sets;
        for (const Coluna& c : colunas) {
            if (soNaCriacao.contains(c.nome))
                continue;
            sets << c.nome + QStringLiteral(" = ?");
            valores << c.valor;
        }
        if (sets.isEmpty())
            return;
        valores << valoresChave;
        db::exec(db, QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + onde,
                 valores);
    } else {
        QStringList nomes = colunasChave;
        QStringList marcas(colunasChave.size(), QStringLiteral("?"));
        valores = valoresChave;
        for (const Coluna& c : colunas) {
            nomes << c.nome;
            marcas << QStringLiteral("?");
            valores << c.valor;
        }
        db::exec(db,
                 QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) +
                     QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")"),
                 valores);
    }
}

QString textoDecimal(Decimal d)
{
    return d.textoCurto();
}

// The declared widths of a table's text columns (VARCHAR(n)), by upper-case column name.
QHash<QString, int> largurasTexto(const QSqlDatabase& db, const QString& tabela)
{
    QHash<QString, int> l;
    if (db::isServer(db)) {
        const QSqlRecord r = db::tableRecord(db, tabela);
        for (int i = 0; i < r.count(); ++i)
            if (r.field(i).metaType().id() == QMetaType::QString && r.field(i).length() > 0)
                l.insert(r.fieldName(i).toUpper(), r.field(i).length());
        return l;
    }
    const auto ddl = db::first(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND UPPER(name) = ?"),
                               {tabela.toUpper()});
    if (!ddl)
        return l;
    static const QRegularExpression tipo(QStringLiteral("(\\w+)\\s+VARCHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatchIterator it = tipo.globalMatch(ddl->value(0).toString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        l.insert(m.captured(1).toUpper(), m.captured(2).toInt());
    }
    return l;
}

// The control of the editor that shows a column, and its caption: the header's fields, or the
// descriptor's control whose name without its prefix ("e", "cb") is the column's name. Nothing
// found: no control, and the column's name.
std::pair<QString, QString> controleDaColuna(const EstadoLinha& e, const QString& coluna)
{
    static const std::pair<const char*, std::pair<const char*, const char*>> cabecalho[] = {
        {"TAG", {"eTag", "Tag"}}, {"MODELO", {"cbModelo", "Modelo"}}, {"TAMANHO", {"cbTamanho", "Tamanho"}}};
    for (const auto& [col, controle] : cabecalho)
        if (coluna.compare(QLatin1String(col), Qt::CaseInsensitive) == 0)
            return {QLatin1String(controle.first), QString::fromUtf8(controle.second)};
    if (const Familia* f = familia(e.cab.letraEditor)) {
        for (const Pagina& p : f->descritor().paginas) {
            for (const Controle& c : p.controles) {
                qsizetype i = 0;
                while (i < c.nome.size() && c.nome.at(i).isLower())
                    ++i;
                if (c.nome.mid(i).compare(coluna, Qt::CaseInsensitive) != 0)
                    continue;
                QString rotulo = c.rotulo;
                rotulo.remove(QLatin1Char('&'));
                return {c.nome, rotulo.trimmed().isEmpty() ? coluna : rotulo.trimmed()};
            }
        }
    }
    return {QString(), coluna};
}

// Every text longer than its column is refused before anything is written, naming the field, as
// the server would refuse it: both databases keep the same texts.
void confereLarguras(const QSqlDatabase& db, const EstadoLinha& e, const QString& tabela, const Colunas& colunas)
{
    const QHash<QString, int> larguras = largurasTexto(db, tabela);
    for (const Coluna& c : colunas) {
        if (c.valor.typeId() != QMetaType::QString)
            continue;
        const auto largura = larguras.constFind(c.nome.toUpper());
        if (largura == larguras.cend() || c.valor.toString().size() <= *largura)
            continue;
        const auto [controle, rotulo] = controleDaColuna(e, c.nome);
        throw EntradaInvalida(controle, Mensagem("O texto de \"%1\" passa de %2 caracteres.").termo(rotulo).arg(*largura));
    }
}

} // namespace

double numeroDigitado(const QString& texto, const QString& campo, const QString& rotulo)
{
    const std::optional<double> v = lerNumeroFinito(texto.trimmed());
    if (!v)
        throw EntradaInvalida(campo, Mensagem("O valor de \"%1\" não é um número: %2").termo(rotulo).arg(texto));
    return *v;
}

int inteiroDigitado(const QString& texto, const QString& campo, const QString& rotulo)
{
    const std::optional<int> v = lerInteiro(texto);
    if (!v)
        throw EntradaInvalida(campo, Mensagem("O valor de \"%1\" não é um número inteiro: %2").termo(rotulo).arg(texto));
    return *v;
}

int numeroPolos(const QString& rotacao)
{
    const std::optional<double> v = lerNumeroFinito(rotacao.trimmed());
    if (!v || *v != std::floor(*v) || std::fabs(*v) > 1e9)
        return 0;
    return escopo::submersivel::numPolos(QString::number(qint64(*v))).toInt();
}

QString frequenciaDigitada(const EstadoLinha& e)
{
    const QString campo = QStringLiteral("cbFrequencia");
    const QString texto = e.texto(campo).trimmed();
    if (texto.isEmpty())
        return QStringLiteral("60");
    const int hz = inteiroDigitado(texto, campo, QStringLiteral("Frequência"));
    if (hz < 1 || hz > 99)
        throw EntradaInvalida(campo, Mensagem("A frequência deve ser um número inteiro de 1 a 99 Hz: %1").arg(texto));
    return QString::number(hz);
}

void validaCabecalho(const EstadoLinha& e)
{
    const CabecalhoLinha& c = e.cab;
    if (c.modelo.isEmpty())
        throw EntradaInvalida(QStringLiteral("cbModelo"), Mensagem("Modelo Obrigatório!"));
    if (c.tamanho.isEmpty())
        throw EntradaInvalida(QStringLiteral("cbTamanho"), Mensagem("Tamanho Obrigatório!"));
    if (c.linha < 1)
        throw EntradaInvalida(QStringLiteral("cbLinha_Proposta"), Mensagem("Escolha o item da proposta."));
    const int qtd = inteiroDigitado(c.qtdBombas, QStringLiteral("eQtd_Bombas"), QStringLiteral("Quantidade"));
    if (qtd < 1)
        throw EntradaInvalida(QStringLiteral("eQtd_Bombas"), Mensagem("A quantidade de bombas deve ser de 1 ou mais."));
    if (c.alternativa) {
        const int ref = inteiroDigitado(c.refAltern, QStringLiteral("eLinha_Ref_Altern"), QStringLiteral("Alternativa do ítem"));
        if (ref < 1 || ref == c.linha)
            throw EntradaInvalida(QStringLiteral("eLinha_Ref_Altern"),
                                  Mensagem("Informe o item básico de que este item é alternativa."));
    }
    if (e.planilha.n() == 0 || e.planilha.itens.front().quantidade.ehZero())
        throw EntradaInvalida(QStringLiteral("plPrecos"),
                              Mensagem("A quantidade da primeira linha da planilha de preços não pode ser zero."));
    // The line has one quantity: the unit price is the sheet's total over the first row's
    // quantity, the proposal counts the header's.
    if (e.planilha.itens.front().quantidade != Decimal(qtd))
        throw EntradaInvalida(QStringLiteral("plPrecos"),
                              Mensagem("A quantidade da primeira linha da planilha de preços (%1) difere da quantidade "
                                       "do item (%2): corrija uma das duas.")
                                  .arg(e.planilha.itens.front().quantidade.textoCurto())
                                  .arg(qtd));
}

Colunas colunasComunsLinha(const EstadoLinha& e, const QString& tipoDatasheet)
{
    const CabecalhoLinha& c = e.cab;
    const std::optional<Decimal> unitario = e.planilha.precoUnitario();
    return {
        {QStringLiteral("TAG"), c.tag},
        {QStringLiteral("QTD_BOMBAS"), lerInteiro(c.qtdBombas).value_or(0)},
        {QStringLiteral("TIPO_SELECAO"), QStringLiteral("S")},
        {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
        {QStringLiteral("DATA_LINHA"), QDate::currentDate().toString(Qt::ISODate)},
        {QStringLiteral("TIPO_DATASHEET"), tipoDatasheet},
        {QStringLiteral("VALOR_UNITARIO"), e.planilha.total().paraDouble()},
        {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), unitario ? unitario->paraDouble() : 0.0},
        {QStringLiteral("MODELO"), c.modelo},
        {QStringLiteral("TAMANHO"), c.tamanho},
        {QStringLiteral("TIPO_LINHA_PROPOSTA"), c.alternativa ? QStringLiteral("A") : QStringLiteral("B")},
        {QStringLiteral("LINHA_REF_ALTERN"), c.alternativa ? lerInteiro(c.refAltern).value_or(0) : 0},
        {QStringLiteral("ENCARGO_EMBALAGEM"), e.planilha.encargos[0].paraDouble()},
        {QStringLiteral("ENCARGO_FRETE"), e.planilha.encargos[1].paraDouble()},
        {QStringLiteral("ENCARGO_FINANCEIRO"), e.planilha.encargos[2].paraDouble()},
        {QStringLiteral("ENCARGO_COMISSAO"), e.planilha.encargos[3].paraDouble()},
        {QStringLiteral("ENCARGO_OUTROS"), e.planilha.encargos[4].paraDouble()},
    };
}

Reg_Aces regDaPlanilha(const PlanilhaManual& p, int item, const QString& tipo, const QString& descricao)
{
    Reg_Aces r;
    Inic_Reg_Aces(r);
    r.ACESSORIO_PARA_BOMBA = tipo;
    r.DESCRICAO = descricao;
    if (item >= 0 && item < p.n()) {
        const ItemManual& i = p.itens[std::size_t(item)];
        r.QUANTIDADE = textoDecimal(i.quantidade);
        r.VALOR_UNITARIO = textoDecimal(i.valor);
        r.FATOR = textoDecimal(i.fator);
        r.PERC_DESCONTO = textoDecimal(i.desconto);
    }
    return r;
}

void gravaLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const EstadoLinha& e,
                      const GravacaoManual& g)
{
    const CabecalhoLinha& c = e.cab;
    const QString letra = c.tipoDatasheet;
    confereLarguras(db, e, QStringLiteral("LINHA_PROPOSTA"), g.linha);
    confereLarguras(db, e, g.tabelaFamilia, g.familia);
    try {
        db::Transaction t(db);
        propostas::exigeAlteracao(db, autor, c.numero, c.versao);
        const QStringList chaveLinha{QStringLiteral("NUM_PROPOSTA"), QStringLiteral("VERSAO_PROPOSTA"),
                                     QStringLiteral("LINHA_PROPOSTA")};
        // The line's date is the day it was first saved.
        gravaRow(db, QStringLiteral("LINHA_PROPOSTA"), chaveLinha, chave(e.cab), g.linha, {QStringLiteral("DATA_LINHA")});

        // A line is of one family: rows of its key in another family table, or of another
        // letter, are left over from what the line was before.
        for (const QString& tabela : tabelasFamilia()) {
            if (!db::tableExists(db, tabela))
                continue;
            QVariantList v = chave(e.cab);
            QString sql = QStringLiteral("DELETE FROM ") + tabela + kOndeChave;
            if (tabela == g.tabelaFamilia) {
                sql += QStringLiteral(" AND TIPO_DATASHEET <> ?");
                v << letra;
            }
            db::exec(db, sql, v);
        }
        gravaRow(db, g.tabelaFamilia, chaveLinha + QStringList{QStringLiteral("TIPO_DATASHEET")},
                 chave(e.cab) << letra, g.familia);

        db::exec(db, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA") + kOndeChave, chave(e.cab));
        const ChaveLinha ch{c.numero, c.versao, c.linha, letra};
        for (const Reg_Aces& r : g.escopo)
            Insere_Reg_Aces(db, r, ch);

        Atualiza_Totais(db, c.numero, c.versao);
        t.commit();
    } catch (const propostas::AlteracaoRecusada&) {
        throw;
    } catch (const db::DbError& erro) {
        throw db::DbError(Mensagem("O item %1 da proposta %2 revisão %3 não foi gravado: %4")
                              .arg(c.linha)
                              .arg(c.numero)
                              .arg(c.versao)
                              .arg(erro.aviso().texto()));
    }
}

void excluiLinhaManual(const QSqlDatabase& db, const propostas::Autor& autor, const QString& numero,
                       const QString& versao, int linha)
{
    db::Transaction t(db);
    propostas::exigeAlteracao(db, autor, numero, versao);
    Exclui_Linha_Proposta(db, numero, versao, linha);
    t.commit();
}

} // namespace vortiga::manual
