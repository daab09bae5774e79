/*
 * Reads clients and their contacts into plain structures and saves them back. Functions that build
 * a statement are kept apart from those that read its rows, so a statement can be run here or
 * elsewhere with the same reader. Some readers also keep the raw rows in a RegistroLido, which a
 * form hands back when it saves. salvaCliente and salvaContato then check required fields and
 * widths, open a transaction, compare that record with the database and leave the choice between
 * UPDATE and INSERT to gravaCliente and gravaContato, which check nothing themselves.
 */
#include "cadastros/Clientes.h"

#include "cadastros/Campos.h"
#include "db/Sql.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace vortiga::cadastros {

namespace {

QString t(const QSqlRecord& r, const char* coluna)
{
    return db::text(r, QLatin1String(coluna));
}

// A stored date as ISO text; empty for none.
QString dataIso(const QSqlRecord& r, const char* coluna)
{
    const QVariant v = r.value(QLatin1String(coluna));
    if (v.isNull())
        return {};
    const QDate d = v.toDate();
    // A stored value that does not convert to a date is shown as its own text instead of being
    // lost from view.
    return d.isValid() ? d.toString(Qt::ISODate) : v.toString();
}

// The way back from dataIso: "2001-01-01" becomes a date, while an empty text or one that is no
// ISO date becomes a NULL of date type, so the column gets no invented day.
QVariant data(const QString& iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// The values go in by position, so their order must follow the fields of Cliente. Each is text, so
// the compiler would not notice two of them swapped.
Cliente cliente(const QSqlRecord& r)
{
    return {t(r, "NOME_FANTASIA"), t(r, "RAZAO_SOCIAL"), t(r, "ENDERECO1"), t(r, "ENDERECO2"), t(r, "CEP"),
            t(r, "MUNICIPIO"), t(r, "UF"), t(r, "PAIS"), t(r, "SEGMENTO_MERCADO"), t(r, "FONE"), t(r, "FAX"),
            t(r, "INSCRITO_NO_ESTADO"), t(r, "COD_CLIENTE")};
}

// Filled by position like cliente; the two dates go through dataIso and so are text as well, which
// again hides a swap from the compiler.
Contato contato(const QSqlRecord& r)
{
    return {t(r, "NOME_FANTASIA"), t(r, "CONTATO"), t(r, "DEPTO"), t(r, "CARGO"), t(r, "FONE"), t(r, "FAX"),
            t(r, "EMAIL"), dataIso(r, "DATA_NASCIMENTO"), t(r, "TIPO_BRINDE"), dataIso(r, "ULTIMA_VISITA"),
            t(r, "COORDENADOR1"), t(r, "COORDENADOR2"), t(r, "COORDENADOR3")};
}

// Byte order of the UTF-8 text, used for the lists sorted below so that their order does not
// depend on the database's collation.
bool menorBytes(const QString& a, const QString& b)
{
    return a.toUtf8() < b.toUtf8();
}

} // namespace

// The reading for a form and the comparison in salvaCliente both use this statement, so the two
// sides hold the same columns; a change here reaches both.
db::Pedido pedidoCliente(const QString& nomeFantasia)
{
    return {QStringLiteral("SELECT * FROM CLIENTES WHERE NOME_FANTASIA = ?"), {nomeFantasia}};
}

namespace {

const QStringList kChaveCliente{QStringLiteral("NOME_FANTASIA")};
// Name and department together tell a client's contacts apart: "Ana" in "Compras" and "Ana" in
// "Vendas" are two contacts.
const QStringList kChaveContato{QStringLiteral("NOME_FANTASIA"), QStringLiteral("CONTATO"), QStringLiteral("DEPTO")};

db::Pedido pedidoContato(const QString& nomeFantasia, const QString& nome, const QString& depto)
{
    return {QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
            {nomeFantasia, nome, depto}};
}

} // namespace

ClienteLido leClienteLido(const QSqlDatabase& db, const QString& nomeFantasia)
{
    ClienteLido l;
    // The callback fills the client from the row being read for the record, so what the form shows
    // and what the save compares come from one statement.
    l.lido = db::leRegistro(db, pedidoCliente(nomeFantasia), kChaveCliente, [&](const QSqlRecord& r) { l.cliente = cliente(r); });
    return l;
}

// A record with its statement and key but no row yet, for a caller that runs the statement itself
// and lets clienteLido add the row.
db::RegistroLido clienteNaoLido(const QString& nomeFantasia)
{
    return {pedidoCliente(nomeFantasia), kChaveCliente, {}};
}

ContatoLido leContatoLido(const QSqlDatabase& db, const QString& nomeFantasia, const QString& nome,
                          const QString& depto)
{
    ContatoLido l;
    // The department goes through textNotNull because a null text would be bound as NULL, and
    // "DEPTO = NULL" matches no row in SQL; the contact without a department would never be found.
    l.lido = db::leRegistro(db, pedidoContato(nomeFantasia, nome, db::textNotNull(depto)), kChaveContato, [&](const QSqlRecord& r) { l.contato = contato(r); });
    return l;
}

// Builds its statement with the same treatment of the department as leContatoLido, so that both
// records describe the same request.
db::RegistroLido contatoNaoLido(const QString& nomeFantasia, const QString& nome, const QString& depto)
{
    return {pedidoContato(nomeFantasia, nome, db::textNotNull(depto)), kChaveContato, {}};
}

// Takes the next row of the query, which must not have been advanced before; an empty result gives
// nothing.
std::optional<Cliente> clienteLido(QSqlQuery& q)
{
    if (!q.next())
        return std::nullopt;
    return cliente(q.record());
}

std::optional<Cliente> leCliente(const QSqlDatabase& db, const QString& nomeFantasia)
{
    const db::Pedido p = pedidoCliente(nomeFantasia);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return clienteLido(q);
}

db::Pedido pedidoNomesClientes()
{
    return {QStringLiteral("SELECT NOME_FANTASIA FROM CLIENTES"), {}};
}

// Sorting happens in the reader because the statement has no ORDER BY, so the order is the same
// whoever ran it.
QStringList nomesClientesLidos(QSqlQuery& q)
{
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    std::sort(nomes.begin(), nomes.end(), menorBytes);
    return nomes;
}

QStringList nomesClientes(const QSqlDatabase& db)
{
    const db::Pedido p = pedidoNomesClientes();
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return nomesClientesLidos(q);
}

// Returns true for a new row and false for an update. Fields and widths are not checked here and
// no transaction is opened: salvaCliente does both around it.
bool gravaCliente(const QSqlDatabase& db, const Cliente& c)
{
    // One list serves both statements because the key comes last: it is the WHERE value of the
    // UPDATE and the last column of the INSERT. A new column must go in at the same place here and
    // in both texts.
    const QVariantList valores{db::textNotNull(c.razaoSocial), db::textNotNull(c.endereco1),
                               db::textNotNull(c.endereco2),   db::textNotNull(c.cep),
                               db::textNotNull(c.municipio),   db::textNotNull(c.uf),
                               db::textNotNull(c.pais),        db::textNotNull(c.segmentoMercado),
                               db::textNotNull(c.fone),        db::textNotNull(c.fax),
                               db::textNotNull(c.inscritoNoEstado), db::textNotNull(c.codCliente),
                               c.nomeFantasia};
    // Looked up first because an UPDATE without a match would end quietly and the new client would
    // not be stored.
    if (db::first(db, QStringLiteral("SELECT 1 FROM CLIENTES WHERE NOME_FANTASIA = ?"), {c.nomeFantasia})) {
        db::exec(db,
                 QStringLiteral("UPDATE CLIENTES SET RAZAO_SOCIAL = ?, ENDERECO1 = ?, ENDERECO2 = ?, CEP = ?, "
                                "MUNICIPIO = ?, UF = ?, PAIS = ?, SEGMENTO_MERCADO = ?, FONE = ?, FAX = ?, "
                                "INSCRITO_NO_ESTADO = ?, COD_CLIENTE = ? WHERE NOME_FANTASIA = ?"),
                 valores);
        return false;
    }
    db::exec(db,
             QStringLiteral("INSERT INTO CLIENTES (RAZAO_SOCIAL, ENDERECO1, ENDERECO2, CEP, MUNICIPIO, UF, PAIS, "
                            "SEGMENTO_MERCADO, FONE, FAX, INSCRITO_NO_ESTADO, COD_CLIENTE, NOME_FANTASIA) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             valores);
    return true;
}

db::Pedido pedidoContatosDoCliente(const QString& nomeFantasia)
{
    return {QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ?"), {nomeFantasia}};
}

std::vector<Contato> contatosDoCliente(const QSqlDatabase& db, const QString& nomeFantasia)
{
    const db::Pedido p = pedidoContatosDoCliente(nomeFantasia);
    QSqlQuery q = db::exec(db, p.sql, p.valores);
    return contatosLidos(q);
}

std::vector<Contato> contatosLidos(QSqlQuery& q)
{
    // A record without a key tells the other overload to keep no rows, so this one returns the
    // contacts alone.
    db::RegistroLido lido;
    return contatosLidos(q, lido);
}

db::RegistroLido contatosNaoLidos(const QString& nomeFantasia)
{
    // The key leaves out NOME_FANTASIA, since the statement already fixes it and it is the same in
    // each row.
    return {pedidoContatosDoCliente(nomeFantasia), {QStringLiteral("CONTATO"), QStringLiteral("DEPTO")}, {}};
}

// Besides returning the client, it adds the raw row to lido, which should come from clienteNaoLido
// so that it already has its statement and key. Without a row, lido stays as it was.
std::optional<Cliente> clienteLido(QSqlQuery& q, db::RegistroLido& lido)
{
    if (!q.next())
        return std::nullopt;
    const QSqlRecord r = q.record();
    lido.guarda(r);
    return cliente(r);
}

std::vector<Contato> contatosLidos(QSqlQuery& q, db::RegistroLido& lido)
{
    std::vector<Contato> lista;
    while (q.next()) {
        const QSqlRecord r = q.record();
        // An empty key marks a caller that did not ask for the rows to be kept.
        if (!lido.chave.isEmpty())
            lido.guarda(r);
        lista.push_back(contato(r));
    }
    // By name, then by department: "Ana" of "Compras" comes before "Ana" of "Vendas", and both
    // before "Bruno". Only the list is sorted; the rows were handed to lido in the order they
    // arrived.
    std::sort(lista.begin(), lista.end(), [](const Contato& a, const Contato& b) {
        if (a.contato != b.contato)
            return menorBytes(a.contato, b.contato);
        return menorBytes(a.depto, b.depto);
    });
    return lista;
}

// Matches the department exactly and does not turn a null one into an empty text, so the caller
// passes it already converted, as salvaContato does.
std::optional<Contato> leContato(const QSqlDatabase& db, const QString& nomeFantasia, const QString& nome,
                                 const QString& depto)
{
    const auto r = db::first(db,
                             QStringLiteral("SELECT * FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                             {nomeFantasia, nome, depto});
    if (!r)
        return std::nullopt;
    return contato(*r);
}

std::optional<Contato> primeiroContato(const QSqlDatabase& db, const QString& nomeFantasia, const QString& nome)
{
    std::optional<Contato> primeiro;
    // The list belongs to this loop alone, so the chosen contact can be moved out of it. The
    // department is compared explicitly, so the result does not rest on the list being sorted.
    for (Contato& c : contatosDoCliente(db, nomeFantasia))
        if (c.contato == nome && (!primeiro || menorBytes(c.depto, primeiro->depto)))
            primeiro = std::move(c);
    return primeiro;
}

// Prefers the contact with exactly this department and otherwise falls back on the same name with
// the lowest department. With "Ana" in "Compras" and "Vendas", asking for "Vendas" gives that one,
// and asking for "Fiscal" gives "Compras". An unknown name gives nothing.
std::optional<Contato> contatoDaLista(const std::vector<Contato>& contatos, const QString& nome, const QString& depto)
{
    // The key's columns compared as both databases compare them in "= ?": exactly.
    const Contato* primeiro = nullptr;
    for (const Contato& c : contatos) {
        if (c.contato != nome)
            continue;
        if (c.depto == depto)
            return c;
        if (!primeiro || menorBytes(c.depto, primeiro->depto))
            primeiro = &c;
    }
    // The pointer refers into the caller's list, so the contact is copied before it leaves.
    return primeiro ? std::optional<Contato>(*primeiro) : std::nullopt;
}

Contato contatoNovo(const QString& nomeFantasia, const QString& nome, const QString& depto)
{
    Contato c;
    c.nomeFantasia = nomeFantasia;
    c.contato = nome;
    c.depto = depto;
    // salvaContato sets neither the dates nor the gift type, so a new contact is stored with these
    // fixed values; they do not mean that a birthday or a visit was entered.
    c.dataNascimento = QStringLiteral("2001-01-01");
    c.ultimaVisita = QStringLiteral("2001-01-01");
    c.tipoBrinde = QStringLiteral("X");
    return c;
}

bool gravaContato(const QSqlDatabase& db, const Contato& c)
{
    // As in gravaCliente, the key values close the list, here three of them, so the same list fits
    // the WHERE of the UPDATE and the end of the INSERT. Dates that data cannot read are written
    // as NULL.
    const QVariantList valores{db::textNotNull(c.cargo),        db::textNotNull(c.fone),
                               db::textNotNull(c.fax),          db::textNotNull(c.email),
                               data(c.dataNascimento),          db::textNotNull(c.tipoBrinde),
                               data(c.ultimaVisita),            db::textNotNull(c.coordenador1),
                               db::textNotNull(c.coordenador2), db::textNotNull(c.coordenador3),
                               c.nomeFantasia,                  c.contato,
                               db::textNotNull(c.depto)};
    // Decides between the two statements; the department found here must be the one written below,
    // or a stored contact would be taken for a new one.
    if (leContato(db, c.nomeFantasia, c.contato, c.depto)) {
        db::exec(db,
                 QStringLiteral("UPDATE CONTATO SET CARGO = ?, FONE = ?, FAX = ?, EMAIL = ?, DATA_NASCIMENTO = ?, "
                                "TIPO_BRINDE = ?, ULTIMA_VISITA = ?, COORDENADOR1 = ?, COORDENADOR2 = ?, COORDENADOR3 = ? "
                                "WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
                 valores);
        return false;
    }
    db::exec(db,
             QStringLiteral("INSERT INTO CONTATO (CARGO, FONE, FAX, EMAIL, DATA_NASCIMENTO, TIPO_BRINDE, ULTIMA_VISITA, "
                            "COORDENADOR1, COORDENADOR2, COORDENADOR3, NOME_FANTASIA, CONTATO, DEPTO) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             valores);
    return true;
}

} // namespace vortiga::cadastros

// ---------------------------------------------------------------------------------------------
// The client and contact registers.

namespace vortiga::cadastros {

namespace {

// Only builds the exception; the throw stays with the caller, where the condition is.
CadastroRecusado obrigatorio(const char* coluna, const Mensagem& mensagem)
{
    return CadastroRecusado(MotivoCadastro::Obrigatorio, QLatin1String(coluna), mensagem);
}

// Refuses the first text longer than its column of `tabela` (its caption named): the server would
// refuse it, the embedded database would keep it whole, and neither may cut it.
void exigeLarguras(const QSqlDatabase& db, const QString& tabela, std::initializer_list<TextoColuna<const char*>> campos)
{
    if (const auto longo = passaDaColuna(db, tabela, campos))
        throw CadastroRecusado(MotivoCadastro::Longo, QLatin1String(longo->coluna),
                               mensagemLargura(QString::fromUtf8(longo->campo), longo->largura));
}

} // namespace

const QStringList& segmentosMercado()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. The order is the one written here, not a sorted one.
    static const QStringList codigos{
        QStringLiteral("W-DR"), QStringLiteral("W-RV"), QStringLiteral("W-AP"), QStringLiteral("W-IR"),
        QStringLiteral("W-PO"), QStringLiteral("W-OM"), QStringLiteral("W-AC"), QStringLiteral("W-CC"),
        QStringLiteral("W-EX"), QStringLiteral("E-QU"), QStringLiteral("E-PQ"), QStringLiteral("E-AL"),
        QStringLiteral("E-PI"), QStringLiteral("E-PC"), QStringLiteral("E-SM"), QStringLiteral("E-PR"),
        QStringLiteral("E-OP"), QStringLiteral("E-MA"), QStringLiteral("E-EX"), QStringLiteral("O-RH"),
        QStringLiteral("O-ID"), QStringLiteral("O-PF"), QStringLiteral("O-RP"), QStringLiteral("O-OO")};
    return codigos;
}

QStringList unidadesFederacao(const QSqlDatabase& db)
{
    QStringList ufs;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT UF FROM ESTADO"));
    while (q.next())
        ufs << q.value(0).toString();
    std::sort(ufs.begin(), ufs.end(), menorBytes);
    return ufs;
}

// Takes the client by value because one field is normalised before writing; the caller's copy is
// not changed. Returns true when the client was new.
bool salvaCliente(const QSqlDatabase& db, Cliente c, const db::RegistroLido& lido)
{
    // Trimming serves the test only: a name of blanks is refused, but " Acme" is stored with its
    // leading blank.
    if (c.nomeFantasia.trimmed().isEmpty())
        throw obrigatorio("NOME_FANTASIA", "Nome fantasia obrigatório.");
    if (c.razaoSocial.trimmed().isEmpty())
        throw obrigatorio("RAZAO_SOCIAL", "Razao social obrigatória.");
    if (c.segmentoMercado.trimmed().isEmpty())
        throw obrigatorio("SEGMENTO_MERCADO", "Segmento de mercado obrigatório.");
    // Anything but a capital "S" counts as "N", an empty text and "s" included, so the column
    // receives one of two values.
    if (c.inscritoNoEstado != QLatin1String("S"))
        c.inscritoNoEstado = QStringLiteral("N");
    // Checked before the transaction opens, so a text that is too long is refused without starting
    // one. The order of the list decides which field is named when several are too long.
    exigeLarguras(db, QStringLiteral("CLIENTES"),
                  {{c.nomeFantasia, "NOME_FANTASIA", "Nome fantasia"},
                   {c.razaoSocial, "RAZAO_SOCIAL", "Razão social"},
                   {c.endereco1, "ENDERECO1", "Endereço"},
                   {c.endereco2, "ENDERECO2", "Complemento"},
                   {c.cep, "CEP", "CEP"},
                   {c.municipio, "MUNICIPIO", "Município"},
                   {c.uf, "UF", "U.F."},
                   {c.pais, "PAIS", "País"},
                   {c.segmentoMercado, "SEGMENTO_MERCADO", "Segmento de mercado"},
                   {c.fone, "FONE", "Telefone"},
                   {c.fax, "FAX", "Fax"},
                   {c.codCliente, "COD_CLIENTE", "Código cliente"}});
    // The comparison and the write share this transaction. When the comparison refuses, the
    // exception leaves before the commit and gravaCliente is not reached.
    db::Transaction t(db);
    db::exigeRegistro(db, lido, pedidoCliente(c.nomeFantasia), Mensagem("o cliente \"%1\"").arg(c.nomeFantasia));
    const bool inseriu = gravaCliente(db, c);
    t.commit();
    return inseriu;
}

// Merges what the form edits into the stored contact, or into a new one with default values, and
// writes the result. Returns true when the contact was inserted.
bool salvaContato(const QSqlDatabase& db, const EdicaoContato& e, const db::RegistroLido& lido)
{
    if (e.nomeFantasia.isEmpty())
        throw obrigatorio("NOME_FANTASIA", mensagemObrigatorio(QStringLiteral("Cliente")));
    if (e.contato.trimmed().isEmpty())
        throw obrigatorio("CONTATO", mensagemObrigatorio(QStringLiteral("Contato")));
    exigeLarguras(db, QStringLiteral("CONTATO"),
                  {{e.nomeFantasia, "NOME_FANTASIA", "Cliente"},
                   {e.contato, "CONTATO", "Contato"},
                   {e.depto, "DEPTO", "Departamento"},
                   {e.cargo, "CARGO", "Cargo"},
                   {e.fone, "FONE", "Telefone"},
                   {e.fax, "FAX", "Fax"},
                   {e.email, "EMAIL", "e-mail"},
                   {e.coordenador, "COORDENADOR1", "Coordenador"}});
    // No department is an empty one (the key column holds no NULL).
    const QString depto = db::textNotNull(e.depto);
    db::Transaction t(db);
    // Uses the converted department, so that the statement compared is the same one leContatoLido
    // builds for this contact.
    db::exigeRegistro(db, lido, pedidoContato(e.nomeFantasia, e.contato, depto),
                      Mensagem("o contato \"%1\" do cliente \"%2\"").arg(e.contato).arg(e.nomeFantasia));
    // The stored contact is the starting point because the UPDATE writes each column outside the
    // key: birth date, gift type, last visit and the other coordinators would be blanked if they
    // were not carried over.
    std::optional<Contato> atual = leContato(db, e.nomeFantasia, e.contato, depto);
    Contato c;
    if (atual) {
        c = *atual;
        // An existing contact changes only its first coordinator: A, B, C with D typed becomes D,
        // B, C.
        c.coordenador1 = e.coordenador;
    } else {
        c = contatoNovo(e.nomeFantasia, e.contato, depto);
        // A new contact has no others to keep, so D typed fills the three places as D, D, D.
        c.coordenador1 = c.coordenador2 = c.coordenador3 = e.coordenador;
    }
    // These four come from the form as they are: a field cleared there is cleared in the database
    // too.
    c.cargo = e.cargo;
    c.fone = e.fone;
    c.fax = e.fax;
    c.email = e.email;
    const bool inseriu = gravaContato(db, c);
    t.commit();
    return inseriu;
}

QStringList coordenadoresContato(const QSqlDatabase& db)
{
    QStringList codigos;
    QSqlQuery q =
        db::exec(db, QStringLiteral("SELECT COD_COORDENADOR FROM COORDENADOR WHERE COORDEN_ORCAMEN = 'C'"));
    while (q.next())
        codigos << q.value(0).toString();
    // Sorted here for the same reason as the other lists, since the statement gives no order.
    std::sort(codigos.begin(), codigos.end(), menorBytes);
    return codigos;
}

} // namespace vortiga::cadastros
