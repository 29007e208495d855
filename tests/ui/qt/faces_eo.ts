<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>UiFont</name>
    <message>
        <source>UI_FONT_FAMILIES</source>
        <translation>Fixture Sans, Fixture Serif</translation>
    </message>
</context>
</TS>
