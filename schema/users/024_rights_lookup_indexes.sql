-- The rights of one menu item are looked up by its upper-cased name or form
-- name; these indexes let the lookup start from that item.

CREATE INDEX IX_MENUS_NOME ON MENUS COMPUTED BY (UPPER(ME_NOME));
CREATE INDEX IX_MENUS_NOME_FORM ON MENUS COMPUTED BY (UPPER(ME_NOME_FORM));
